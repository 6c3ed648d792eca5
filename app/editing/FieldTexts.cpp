/*
 * Converts a film's texts between the UTF-8 strings the film holds and the QStrings an editor
 * shows. ShownFieldText gives what a widget is filled with; what is typed there comes back through
 * PlainLines, for a box, and SetTypedField. FieldProblemMessages sorts the problems found in the
 * texts into one message a field.
 */
#include "app/editing/FieldTexts.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStringList>

#include "app/editing/FilmFieldNames.h"

namespace velorine {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

QString ShownFieldText(const FilmTexts& texts, FilmField field) {
    if (field != FilmField::Cast) return FromUtf8(texts.*FilmTexts::Member(field));
    QStringList names;
    for (const std::string& name : texts.cast) names << FromUtf8(name);
    return names.join(u'\n');
}

void SetTypedField(FilmTexts& texts, FilmField field, const QString& typed) {
    if (field == FilmField::Cast) {
        texts.cast.clear();
        // Splitting an empty string gives one empty string, so without this test a cleared box
        // would store one nameless actor. Blank lines between names do stay: "A\n\nB" gives three
        // names, the second empty.
        if (!typed.isEmpty())
            for (const QString& name : typed.split(u'\n')) texts.cast.push_back(ToUtf8(name));
    } else if (field == FilmField::Summary) {
        texts.summary = OneParagraph(ToUtf8(typed));
    } else {
        texts.*FilmTexts::Member(field) = ToUtf8(typed);
    }
}

QString PlainLines(const QPlainTextEdit& box) {
    QString text = box.toPlainText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return text;
}

std::array<QString, kFilmFieldCount> FieldProblemMessages(
    const std::vector<FieldProblem>& problems) {
    std::array<QString, kFilmFieldCount> messages;
    for (const FieldProblem& problem : problems) {
        QString& text = messages[std::size_t(problem.field)];
        if (!text.isEmpty()) text += u'\n';
        // The name's index counts from zero: index 2 reads "Ligne 3 : ". A file too large is no
        // single name's doing, so it gets no line number.
        if (problem.field == FilmField::Cast && problem.kind != FieldProblemKind::FileTooLarge)
            text += QCoreApplication::translate("velorine::FilmPropertiesDialog", "Ligne %1 : ")
                        .arg(problem.name + 1);
        text += FieldProblemText(problem);
    }
    return messages;
}

}  // namespace velorine
