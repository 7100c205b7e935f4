// Texts from the pool's files as the web pages write them: names converted
// to UTF-8 and escaped for HTML, CSV and JSON.
#ifndef ZRK_WEB_WEB_TEXT_H_
#define ZRK_WEB_WEB_TEXT_H_

#include <string>
#include <string_view>

namespace zrk {

// A stored text in UTF-8: a valid UTF-8 sequence stays as it is, every
// other byte above 127 is read as a Windows-1252 character (a byte that
// code page leaves unassigned becomes the control character of its
// number, so no byte is lost). ASCII is unchanged.
std::string PageText(std::string_view stored);

// Appends |text| (already UTF-8) escaped for HTML text and attribute
// values: & < > " ' become character references, and control characters
// other than tab become blanks, so no text from a file can become markup.
void AppendHtml(std::string& out, std::string_view text);
std::string HtmlText(std::string_view text);

// Appends |text| as one CSV field: quoted, with its quotes doubled, when
// it holds a comma, a quote, a carriage return or a line feed.
void AppendCsvField(std::string& out, std::string_view text);

// Appends |text| as a JSON string, quotes included: " and \ escaped,
// control characters as \u00XX.
void AppendJsonString(std::string& out, std::string_view text);

// |text| with every line feed preceded by a carriage return.
std::string WithCrLf(std::string_view text);

// Appends the decimal form of |value|.
void AppendNumber(std::string& out, long value);

}  // namespace zrk

#endif  // ZRK_WEB_WEB_TEXT_H_
