// The frame every web page shares: the document head with the shared style
// sheet, a link past the header, the site header with the pool's name and
// the day of publication, and the foot.
#ifndef ZRK_WEB_HTML_PAGE_H_
#define ZRK_WEB_HTML_PAGE_H_

#include <string>
#include <string_view>

#include "web/web_list.h"

namespace zrk {

// Appends the start of a page up to the opening of <main>: |title| (plain
// UTF-8 text, escaped here) as document title and heading under the pool's
// name, |subtitle_html| (markup) and the day of publication under it, the
// style sheet at |root| + "style.css".
void AppendPageStart(std::string& out, const WebList& list,
                     std::string_view title, std::string_view subtitle_html,
                     std::string_view root);
// Appends the end of <main>, the foot and the end of the page.
void AppendPageEnd(std::string& out, std::string_view footer_html);

// Appends |value| with its sign ("+12", "-7", "0") in a span coloured by
// its direction.
void AppendChange(std::string& out, int value);

}  // namespace zrk

#endif  // ZRK_WEB_HTML_PAGE_H_
