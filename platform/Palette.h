// A logical palette: the colours that index-form colour tables refer to once the palette is
// selected into a drawing surface.
#pragma once

#include <vector>

#include "platform/Gdi.h"

namespace velorine {

class CPalette {
public:
    CPalette() = default;

    // Takes the entries as the palette's colours. Refused (false) when the object already holds
    // a palette or the count is not 1 to 65535, as the platform refuses a second attach.
    bool CreatePalette(const PALETTEENTRY* entries, int count);
    bool IsCreated() const { return created_; }

    int GetEntryCount() const { return int(entries_.size()); }
    // Copies up to count entries from start; returns how many were copied (0 when none).
    unsigned GetPaletteEntries(unsigned start, unsigned count, PALETTEENTRY* out) const;
    // The index of the entry nearest to the colour: an exact match wins, otherwise the least
    // squared distance in RGB, the first such entry on ties. 0 for an empty palette.
    unsigned GetNearestPaletteIndex(COLORREF color) const;

    const std::vector<PALETTEENTRY>& Entries() const { return entries_; }

    // The platform's stock palette (its twenty static colours), used where no palette is given.
    static const CPalette& Default();

private:
    std::vector<PALETTEENTRY> entries_;
    bool created_ = false;
};

}  // namespace velorine
