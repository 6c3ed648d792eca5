/*
 * Steps forward through one XML document on a single shared reader position and turns its elements
 * into UTF-8 text and lists. ToRoot has to come first, since it refuses a document type
 * declaration before an element is handed out. Text and FirstColumns begin on an element's start
 * tag and stop on its end tag, so the caller can go on to the next sibling. Errors stay in the
 * reader: when one stops them, these two return what they had gathered, and the caller has to
 * check Failed.
 */
#include "collection/XmlInput.h"

#include "collection/EntryText.h"
#include "collection/HtmlEntities.h"

namespace velorine {

// fromRawData copies nothing, and data_ is declared before xml_ so that it exists when the reader
// takes it.
XmlInput::XmlInput(std::string_view bytes)
    : data_(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()))), xml_(data_) {
    xml_.setNamespaceProcessing(true);
}

bool XmlInput::ToRoot() {
    while (!xml_.atEnd()) {
        const QXmlStreamReader::TokenType token = xml_.readNext();
        // The reader lists entities and notations; the bracket also catches a subset that holds
        // just element or attribute declarations.
        if (token == QXmlStreamReader::DTD &&
            (!xml_.entityDeclarations().isEmpty() || !xml_.notationDeclarations().isEmpty() ||
             xml_.text().contains(u'['))) {
            xml_.raiseError(
                QStringLiteral("a document type declaration with declarations of "
                               "its own is not read"));
            return false;
        }
        if (token == QXmlStreamReader::StartElement) return true;
    }
    return false;
}

std::string XmlInput::Attribute(QStringView name) const {
    return xml_.attributes().value(name.toString()).toString().toStdString();
}

std::string XmlInput::Text() {
    QString text;
    int depth = 0;
    while (!xml_.atEnd()) {
        switch (xml_.readNext()) {
            case QXmlStreamReader::Characters:
                text += xml_.text();
                break;
            case QXmlStreamReader::EntityReference: {
                // Left unresolved by a document whose declarations are elsewhere (its DTD is
                // never fetched): "&eacute;" in a plot is most likely HTML's.
                const std::string name = xml_.name().toString().toStdString();
                std::string character;
                text += AppendHtmlEntity(character, name) ? QString::fromStdString(character)
                                                          : u'&' + xml_.name().toString() + u';';
                break;
            }
            case QXmlStreamReader::StartElement:
                ++depth;
                text += u'\n';
                break;
            case QXmlStreamReader::EndElement:
                // depth is tested before it drops: the end of a child sees 1 and goes on, the
                // element's own end sees 0 and returns.
                if (depth-- == 0) return text.toStdString();
                text += u'\n';
                break;
            default:
                break;
        }
    }
    return text.toStdString();
}

std::vector<std::string> XmlInput::FirstColumns(QStringView row, QStringView column,
                                                std::string& text) {
    std::vector<std::string> columns;
    QString direct;
    while (!xml_.atEnd()) {
        const QXmlStreamReader::TokenType token = xml_.readNext();
        if (token == QXmlStreamReader::Characters) {
            direct += xml_.text();
        } else if (token == QXmlStreamReader::EndElement) {
            // Rows and other children are consumed whole below, so an end tag seen here is the
            // table's own.
            break;
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml_.name() != row) {
                xml_.skipCurrentElement();
                continue;
            }
            bool first = true;
            while (xml_.readNextStartElement()) {
                if (first && xml_.name() == column) {
                    std::string value = OneLine(Text());
                    if (!value.empty()) columns.push_back(std::move(value));
                    // An empty first column clears this too, so the second column does not stand
                    // in for it.
                    first = false;
                } else {
                    xml_.skipCurrentElement();
                }
            }
        }
    }
    text = direct.toStdString();
    return columns;
}

CollectionReason XmlInput::Error() const {
    CollectionReason reason = CollectionReason::Numbered(
        CollectionCode::kXml, std::int64_t(xml_.lineNumber()), std::int64_t(xml_.columnNumber()));
    reason.detail = int(xml_.error());
    reason.text = xml_.errorString().toStdString();
    return reason;
}

}  // namespace velorine
