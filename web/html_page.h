// The frame every web page shares: the document head with the shared style
// sheet, the site header, and the foot.
#ifndef ZRK_WEB_HTML_PAGE_H_
#define ZRK_WEB_HTML_PAGE_H_

#include <string>
#include <string_view>

namespace zrk {

// Appends the start of a page up to the opening of <main>: |title| (plain
// UTF-8 text, escaped here) as document title and heading, |subtitle_html|
// (markup) under the heading, the style sheet at |root| + "style.css".
void AppendPageStart(std::string& out, std::string_view title,
                     std::string_view subtitle_html, std::string_view root);
// Appends the end of <main>, the foot and the end of the page.
void AppendPageEnd(std::string& out, std::string_view footer_html);

// Appends |value| with its sign ("+12", "-7", "0") in a span coloured by
// its direction.
void AppendChange(std::string& out, int value);

}  // namespace zrk

#endif  // ZRK_WEB_HTML_PAGE_H_
