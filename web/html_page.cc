/*
 * Builds the markup around a page's content by appending to the caller's string, so a page is the
 * start, its own sections and the end, in that order. The start leaves the body and the main
 * element open and the end closes them, so neither call is complete without the other.
 */
#include "web/html_page.h"

#include "web/web_text.h"

namespace zrk {

void AppendPageStart(std::string& out, const WebList& list,
                     std::string_view title, std::string_view subtitle_html,
                     std::string_view root) {
  out +=
      "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n"
      "<meta charset=\"utf-8\">\r\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1\">\r\n<title>";
  AppendHtml(out, title);
  out += " &ndash; ";
  AppendHtml(out, list.pool_name);
  out += "</title>\r\n<link rel=\"stylesheet\" href=\"";
  out += root;
  out +=
      "style.css\">\r\n</head>\r\n<body>\r\n"
      "<a class=\"skip\" href=\"#main\">Skip to the content</a>\r\n"
      "<header class=\"site\">\r\n<p class=\"pool\" dir=\"auto\">";
  AppendHtml(out, list.pool_name);
  out += "</p>\r\n<h1 dir=\"auto\">";
  AppendHtml(out, title);
  out += "</h1>\r\n<p>";
  // Copied as it stands, so the caller must have escaped any text inside it.
  out += subtitle_html;
  out += "</p>\r\n<p class=\"published\">Published ";
  AppendHtml(out, list.published);
  out += "</p>\r\n</header>\r\n<main id=\"main\" tabindex=\"-1\">\r\n";
}

void AppendPageEnd(std::string& out, std::string_view footer_html) {
  out += "</main>\r\n<footer>";
  out += footer_html;
  out += "</footer>\r\n</body>\r\n</html>\r\n";
}

void AppendChange(std::string& out, int value) {
  if (value > 0) {
    out += "<span class=\"up\">+";
  } else if (value < 0) {
    out += "<span class=\"down\">&minus;";
    // The sign is already out as an entity, so -7 must go on as 7 or it would show two signs.
    value = -value;
  } else {
    out += "<span>";
  }
  AppendNumber(out, value);
  out += "</span>";
}

}  // namespace zrk
