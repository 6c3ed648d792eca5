// Plots as collection managers keep them, possibly HTML, made plain text.
#pragma once

#include <string>
#include <string_view>

namespace velorine {

// html without its markup: tags and comments removed (with the content of script and style
// elements), character references decoded (see AppendHtmlEntity; unknown ones kept as
// written), each paragraph, line break or list item on a line of its own, white space within
// a line collapsed and empty lines dropped. A '<' that starts no tag is text ("a < b").
std::string PlainTextFromHtml(std::string_view html);

}  // namespace velorine
