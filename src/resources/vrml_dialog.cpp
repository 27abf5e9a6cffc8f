/*
 * Holds the layout of the VRML import dialog as one constant template, built on the first call of
 * its accessor and shared by reference afterwards.
 */
#include "resources/vrml_dialog.h"

namespace res {

using platform::ControlKind;

const platform::DialogTemplate& VrmlDialog() {
    using K = ControlKind;
    // Static, so the reference returned below stays valid after the call.
    static const platform::DialogTemplate dialog{
        kVrmlDialogId,
        "Ouverture VRML",
        "Courier New",
        10,
        207,
        117,
        platform::kDialogNoFlags,
        {
            {K::Edit, kVrmlSummary, "", 2, 2, 203, 12, platform::kDisabled},
            {K::ListBox, kVrmlParts, "", 0, 17, 77, 68},
            {K::ListBox, kVrmlCouples, "", 82, 17, 28, 68},
            {K::Button, kVrmlClear, "Clear", 4, 108, 32, 9},
            {K::DefaultButton, kVrmlGenerate, "Génération du DAT", 45, 108, 78, 9},
            {K::DefaultButton, kVrmlRead, "Lire", 132, 108, 30, 9},
        }};
    return dialog;
}

}  // namespace res
