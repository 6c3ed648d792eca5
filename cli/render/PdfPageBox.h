// Qt writes PDF page boxes in whole points, so an A4 page comes out 0.1 mm too wide and
// 0.1 mm too short. This sets every page's media box to the exact size instead.
#pragma once

#include <string>

// The page content is laid out from the top-left corner at (0, H) of Qt's box [0 0 W H]; the
// exact box keeps that corner: [0 (H - height) width H]. Object offsets in the cross-reference
// table and startxref are moved by what the edits add. Returns false, leaving pdf unchanged,
// when the file is not laid out as expected.
bool SetExactPageBoxes(std::string& pdf, double widthPoints, double heightPoints);
