#include "platform/MessageBox.h"

#include <cstdio>

#include "platform/Gdi.h"

namespace velorine {

void MessagePrompter::Note(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

namespace {

class StderrPrompter : public MessagePrompter {
public:
    int Ask(std::string_view text, std::string_view caption, unsigned type) override {
        std::fprintf(stderr, "%.*s: %.*s\n", int(caption.size()), caption.data(), int(text.size()),
                     text.data());
        return type == MB_YESNO ? IDNO : IDOK;
    }
};

StderrPrompter defaultPrompter;
MessagePrompter* current = &defaultPrompter;
std::string title = "Velorine";

}  // namespace

MessagePrompter* SetMessagePrompter(MessagePrompter* prompter) {
    MessagePrompter* previous = current == &defaultPrompter ? nullptr : current;
    current = prompter ? prompter : &defaultPrompter;
    return previous;
}

void SetApplicationTitle(std::string t) { title = std::move(t); }
const std::string& ApplicationTitle() { return title; }

int AfxMessageBox(std::string_view text, unsigned type) { return current->Ask(text, title, type); }

void WriteDiagnostic(std::string_view line) { current->Note(line); }

}  // namespace velorine
