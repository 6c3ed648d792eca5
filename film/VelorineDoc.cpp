#include "film/VelorineDoc.h"

#include "image/ImageObject.h"

CVelorineDoc::CVelorineDoc() = default;
CVelorineDoc::~CVelorineDoc() = default;
