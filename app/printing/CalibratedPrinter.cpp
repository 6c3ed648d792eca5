/*
 * Finds the page correction and the case for the printer in use. Corrections lie in one profile
 * section, keyed by PrinterKey on saving and on lookup alike, so both sides meet on the same key.
 * CorrectionFor and LayoutFor recognise the program's printer behind a plain QPrinter and fall
 * back to neutral values for another.
 */
#include "app/printing/CalibratedPrinter.h"

#include <cerrno>
#include <cstdio>

#include "platform/FailureReason.h"

namespace velorine {

namespace {

constexpr const char* kSection = "Impression";

}  // namespace

// "[A]=1 " gives "%5BA]%3D1%20": the bracket counts only in front and the blank only at the end.
// '%' is escaped too, so that two different names cannot share a key.
std::string PrinterKey(const QString& printer) {
    const std::string name = printer.toUtf8().toStdString();
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool blank = c == ' ' || c == '\t';
        const bool escaped = c == '%' || c == '=' || c == '\r' || c == '\n' ||
                             (i == 0 && (c == '[' || c == ';' || blank)) ||
                             (blank && name.find_first_not_of(" \t", i) == std::string::npos);
        if (!escaped) {
            key += c;
            continue;
        }
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", unsigned(static_cast<unsigned char>(c)));
        key += hex;
    }
    return key;
}

QString CalibratedPrinter::CalibratedName() const {
    if (outputFormat() != NativeFormat || !outputFileName().isEmpty()) return QString();
    return printerName();
}

PageCorrection CalibratedPrinter::Correction() const {
    const QString name = CalibratedName();
    return name.isEmpty() ? PageCorrection() : CorrectionOf(name);
}

PageCorrection CalibratedPrinter::CorrectionOf(const QString& printer) const {
    // A key that is missing, or whose text cannot be parsed, gives the default correction.
    if (const auto text = corrections_.Find(kSection, PrinterKey(printer)))
        if (const auto correction = ParseCorrection(*text)) return *correction;
    return {};
}

bool CalibratedPrinter::SaveCorrection(const std::string& profilePath, const QString& printer,
                                       const PageCorrection& correction, FailureReason& reason) {
    // Read afresh from the file, so that settings written since the last read are not overwritten
    // by an older copy.
    ProfileFile profile = ProfileFile::Load(profilePath);
    if (profile.LoadError() != 0) {
        reason = profile.LoadFailure();
        return false;
    }
    if (!profile.SetString(kSection, PrinterKey(printer), CorrectionText(correction)) ||
        !profile.Save()) {
        reason = SystemFailure(errno);
        return false;
    }
    // Only once the file is saved, so memory does not run ahead of it.
    corrections_ = profile;
    return true;
}

PageCorrection CorrectionFor(const QPrinter& printer) {
    if (const auto* calibrated = dynamic_cast<const CalibratedPrinter*>(&printer))
        return calibrated->Correction();
    return {};
}

const CoverLayout& LayoutFor(const QPrinter& printer) {
    if (const auto* calibrated = dynamic_cast<const CalibratedPrinter*>(&printer))
        return calibrated->Layout();
    return VideoCassetteLayout();
}

}  // namespace velorine
