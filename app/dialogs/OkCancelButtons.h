// The "OK" and "Annuler" buttons of a small modal dialog, in French whatever translations the
// machine has: OK the default and accepting, Annuler (and Escape) rejecting.
#pragma once

class QDialog;
class QDialogButtonBox;

namespace velorine {

QDialogButtonBox* OkCancelButtons(QDialog& dialog);

}  // namespace velorine
