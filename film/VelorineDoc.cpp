#include "film/VelorineDoc.h"

CVelorineDoc::CVelorineDoc() = default;
CVelorineDoc::~CVelorineDoc() = default;
