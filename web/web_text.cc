/*
 * Turns stored text into output for pages, CSV and JSON, mostly by appending to a string the
 * caller owns. PageText converts to UTF-8 first; the escapers then work byte by byte and change or
 * add only ASCII, so multi-byte sequences pass through whole. No state is kept between calls.
 */
#include "web/web_text.h"

#include "common/characters.h"

namespace zrk {

namespace {

// Null means the character needs no reference.
const char* HtmlReference(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
    default:
      return nullptr;
  }
}

}  // namespace

std::string PageText(std::string_view stored) { return ToUtf8(stored); }

void AppendHtml(std::string& out, std::string_view text) {
  for (char c : text) {
    if (const char* reference = HtmlReference(c)) {
      out += reference;
    } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      // The unsigned comparison keeps UTF-8 bytes above 127, negative where char is signed, from
      // being blanked here.
      out += ' ';
    } else {
      out += c;
    }
  }
}

std::string HtmlText(std::string_view text) {
  std::string out;
  AppendHtml(out, text);
  return out;
}

void AppendCsvField(std::string& out, std::string_view text) {
  // An empty text appends nothing, not even quotes.
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out.append(text);
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // Expects bare line feeds; an existing "\r\n" would become "\r\r\n".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void AppendNumber(std::string& out, long value) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* first = end;
  // Negating as unsigned avoids the overflow that -value would have for the lowest long.
  unsigned long rest = value < 0 ? 0UL - static_cast<unsigned long>(value)
                                 : static_cast<unsigned long>(value);
  // Digits fill the buffer from its end, lowest first; testing after the step makes 0 yield "0".
  do {
    *--first = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (value < 0) *--first = '-';
  out.append(first, end);
}

}  // namespace zrk
