// An XML collection file read through QXmlStreamReader, which fetches nothing and expands no
// external entity. On top of it, a document type declaration that declares anything of its
// own (entities, notations: an internal subset) is refused before the root element, so no
// entity is ever expanded but the five predefined ones and character references. A plain
// <!DOCTYPE x PUBLIC "..." "..."> line, as collection managers write, is accepted and not read.
#pragma once

#include <QByteArray>
#include <QStringView>
#include <QXmlStreamReader>
#include <string>
#include <string_view>
#include <vector>

#include "collection/CollectionReason.h"

namespace velorine {

class XmlInput {
public:
    // bytes must outlive the input.
    explicit XmlInput(std::string_view bytes);

    // Moves to the root element; false on malformed XML or a refused declaration.
    bool ToRoot();
    // Moves to the next child element of the current element; false at its end or on error.
    bool NextChild() { return xml_.readNextStartElement(); }
    // Leaves the current element with everything it holds.
    void Skip() { xml_.skipCurrentElement(); }

    QStringView Name() const { return xml_.name(); }
    QStringView NamespaceUri() const { return xml_.namespaceUri(); }
    // An attribute of the current element in UTF-8, empty when it has none of that name.
    std::string Attribute(QStringView name) const;

    // The text of the current element and its children (each child element a line break),
    // entity references unknown to XML read as HTML ones or kept as written; moves past the
    // element's end.
    std::string Text();
    // A table element of rows of columns (GCstar's <line><col>A</col><col>B</col></line>...,
    // Tellico's <cast><column>...): the first column of each row, empty ones dropped; text held
    // directly by the element goes to text. Moves past the element's end.
    std::vector<std::string> FirstColumns(QStringView row, QStringView column, std::string& text);

    bool Failed() const { return xml_.hasError(); }
    // Where and why the reading failed: in English "line 3, column 7: " and Qt's message.
    CollectionReason Error() const;

private:
    QByteArray data_;
    QXmlStreamReader xml_;
};

}  // namespace velorine
