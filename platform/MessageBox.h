// The seam through which the core speaks to the user on its own: message boxes, and the one
// diagnostic line a codec writes. The desktop program answers with real dialogs, tests with what
// they script; nothing in the core writes to a stream or opens a dialog itself.
#pragma once

#include <string>
#include <string_view>

namespace velorine {

class MessagePrompter {
public:
    virtual ~MessagePrompter() = default;
    // text and caption are UTF-8; type is MB_OK or MB_YESNO; returns IDOK, IDYES or IDNO.
    virtual int Ask(std::string_view text, std::string_view caption, unsigned type) = 0;
    // A diagnostic line, shown to no one in particular: by default it goes to standard error
    // (standard output belongs to the tools' data).
    virtual void Note(std::string_view line);
};

// Installs the prompter used from now on (null restores the default, which writes the text to
// standard error and answers OK, or No to a question). Returns the previous one.
MessagePrompter* SetMessagePrompter(MessagePrompter* prompter);

// The application's title, used as the caption of its message boxes.
void SetApplicationTitle(std::string title);
const std::string& ApplicationTitle();

int AfxMessageBox(std::string_view text, unsigned type);
void WriteDiagnostic(std::string_view line);

}  // namespace velorine
