// The message-box seam: the core asks the user through it, the desktop program answers with a
// real dialog, tests answer with what they script.
#pragma once

#include <string>
#include <string_view>

class MessagePrompter {
public:
    virtual ~MessagePrompter() = default;
    // text and caption are UTF-8; type is MB_OK or MB_YESNO; returns IDOK, IDYES or IDNO.
    virtual int Ask(std::string_view text, std::string_view caption, unsigned type) = 0;
};

// Installs the prompter used from now on (null restores the default, which writes the text to
// standard error and answers OK, or No to a question). Returns the previous one.
MessagePrompter* SetMessagePrompter(MessagePrompter* prompter);

// The application's title, used as the caption of its message boxes.
void SetApplicationTitle(std::string title);
const std::string& ApplicationTitle();

int AfxMessageBox(std::string_view text, unsigned type);
