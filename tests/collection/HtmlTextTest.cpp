/*
 * Checks PlainTextFromHtml on pairs of markup and expected text, from plain paragraphs to broken
 * tags and references.
 */
#include <gtest/gtest.h>

#include "collection/HtmlText.h"

namespace velorine {
namespace {

TEST(HtmlText, MarkupGoesEntitiesAreDecodedParagraphsKeepTheirLines) {
    // What makes no sense stays as written: &#x110000; is past the last code point, 10FFFF, and
    // the "<" of "c<3" opens no tag. Zero and the surrogates D800 and 57343 (DFFF) become U+FFFD
    // instead. Runs of spaces shrink to one, but no-break spaces are kept.
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"<p>Un <b>voyage</b>.</p><p>Deux</p>", "Un voyage.\nDeux"},
        {"Un<br/>deux<BR>trois", "Un\ndeux\ntrois"},
        {"<ul><li>a</li><li>b</li></ul>", "a\nb"},
        {"dr&ocirc;le &amp; &eacute;mouvant&hellip; &#233;t&#xE9; &laquo;&nbsp;x&nbsp;&raquo;",
         "drôle & émouvant… été «\u00a0x\u00a0»"},
        {"&OElig;uvre &euro; &rsquo;", "Œuvre € ’"},
        {"&unknown; &amp &#; &#x110000; &#0;", "&unknown; &amp &#; &#x110000; \uFFFD"},
        {"&#xD800;&#57343;", "\uFFFD\uFFFD"},
        {"a < b, c<3 et d > e", "a < b, c<3 et d > e"},
        {"<a href=\"x\">lien</a> <img src=x>", "lien"},
        {"avant<!-- <p>caché</p> -->après", "avantaprès"},
        {"<script>alert('<p>')</script>texte<STYLE>p{}</style>", "texte"},
        {"ouvert <b", "ouvert <b"},
        {"  plusieurs   espaces \n\n\n ligne  ", "plusieurs espaces\nligne"},
        {"Déjà\nen texte", "Déjà\nen texte"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainTextFromHtml(c.html), c.text) << c.html;
}

}  // namespace
}  // namespace velorine
