// The message-box seam answered by a real QMessageBox.
#pragma once

#include <QString>
#include <memory>

#include "platform/MessageBox.h"

class QMessageBox;

namespace velorine {

class QtMessagePrompter : public MessagePrompter {
public:
    int Ask(std::string_view text, std::string_view caption, unsigned type) override;
};

// The box Ask shows: a question with Yes and No, Yes the default, for MB_YESNO; a warning with
// OK otherwise. Parented to the active window when there is one (a free-standing box at exit).
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption,
                                            unsigned type);

}  // namespace velorine
