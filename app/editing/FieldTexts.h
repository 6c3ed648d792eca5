// A film's texts as a person edits them, in the properties dialog or on the cover itself: each
// field's text in a line or a box (the cast one name a line), what was typed put back into the
// film's texts, and what is said of a text that cannot be stored.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "film/FilmTexts.h"
#include "film/FilmWriter.h"

class QPlainTextEdit;

namespace velorine {

// The text field shows: the cast one name a line.
QString ShownFieldText(const FilmTexts& texts, FilmField field);
// typed into field of texts: the cast cut at its lines, the summary made one paragraph.
void SetTypedField(FilmTexts& texts, FilmField field, const QString& typed);
// A box's text with its line breaks as LF: Qt's paragraph and line separators included.
QString PlainLines(const QPlainTextEdit& box);

// Why each field cannot be stored, in French, one problem a line (empty for none).
std::array<QString, kFilmFieldCount> FieldProblemMessages(
    const std::vector<FieldProblem>& problems);

}  // namespace velorine
