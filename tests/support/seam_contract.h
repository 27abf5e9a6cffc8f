// What every implementation of the dialog-control and settings calls of platform.h must do:
// the scripted platform of the logic tests and the Qt platform of the program alike, so
// that a logic test that passes on the scripted platform means the same on Qt.
//
// A typed test suite; each side instantiates it with a Side type:
//
//   struct Side {
//       Side();   // a fresh, empty settings store for the test's lifetime
//       // What the seam cannot read back: the implementation's own view of a control.
//       static bool Enabled(platform::DialogHandle dialog, int control);
//       static seam_contract::ScrollBarState ScrollBar(platform::DialogHandle dialog, int control);
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Qt, SeamContract, ::testing::Types<Side>);
//
// Include it from one source file per test program only.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "resources/dialog_template.h"

namespace seam_contract {

struct ScrollBarState {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    bool operator==(const ScrollBarState&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ScrollBarState& s) {
    return out << "[" << s.minimum << ", " << s.maximum << "] at " << s.position;
}

enum : int {
    kEdit = 10,
    kMultiLineEdit,
    kDisabledEdit,
    kLabel,
    kButton,
    kCheck = 20,
    kRadioA1 = 30,
    kRadioA2,
    kRadioA3,
    kRadioB1,
    kRadioB2,
    kList = 40,
    kSteps = 50,
    kMissing = 999,  // in no template
};

// One control of each kind the calls act on; two groups of radio buttons side by side.
inline const platform::DialogTemplate& ContractDialog() {
    using platform::ControlKind;
    static const platform::DialogTemplate dialog{
        950,
        "Contrat",
        "MS Sans Serif",
        8,
        240,
        160,
        platform::kDialogNoFlags,
        {
            {ControlKind::Static, kLabel, "&Nom", 5, 5, 40, 8},
            {ControlKind::Edit, kEdit, "", 50, 5, 60, 12},
            {ControlKind::Edit, kMultiLineEdit, "", 50, 20, 60, 30, platform::kMultiLine},
            {ControlKind::Edit, kDisabledEdit, "", 50, 55, 60, 12, platform::kDisabled},
            {ControlKind::CheckBox, kCheck, "Case", 5, 70, 60, 10},
            {ControlKind::RadioButton, kRadioA1, "A1", 120, 5, 40, 10, platform::kGroup},
            {ControlKind::RadioButton, kRadioA2, "A2", 120, 17, 40, 10},
            {ControlKind::RadioButton, kRadioA3, "A3", 120, 29, 40, 10},
            {ControlKind::RadioButton, kRadioB1, "B1", 180, 5, 40, 10, platform::kGroup},
            {ControlKind::RadioButton, kRadioB2, "B2", 180, 17, 40, 10},
            {ControlKind::ListBox, kList, "", 120, 45, 80, 40},
            {ControlKind::HorizontalScrollBar, kSteps, "", 120, 90, 60, 10},
            {ControlKind::Button, kButton, "Bouton", 180, 140, 50, 14},
        }};
    return dialog;
}

// Runs `checks` in the Open event of ContractDialog(), then ends the dialog: no event loop
// is needed on either side.
inline void InOpenDialog(const std::function<void(platform::DialogHandle)>& checks) {
    bool opened = false;
    const int result = platform::RunModalDialog(
        ContractDialog(), [&](platform::DialogHandle dialog, const platform::DialogEvent& event) {
            if (event.kind != platform::DialogEventKind::Open) return;
            opened = true;
            checks(dialog);
            platform::EndDialog(dialog, 5);
        });
    EXPECT_TRUE(opened);
    EXPECT_EQ(result, 5);
}

inline std::string Read(std::string_view name) {
    std::string value;
    return platform::ReadStoredValue(name, value) ? value : "<absent>";
}

}  // namespace seam_contract

template <typename Side>
class SeamContract : public ::testing::Test {
  protected:
    Side side;
};

TYPED_TEST_SUITE_P(SeamContract);

TYPED_TEST_P(SeamContract, TextsComeBackAsSet) {
    using namespace seam_contract;
    struct Case {
        int control;
        const char* set;
        const char* read;
    };
    // In order: each empty text replaces the one before it on the same control.
    const Case cases[] = {
        {kEdit, "Profil NACA 0012", "Profil NACA 0012"},
        {kEdit, "Tracé été — ✓ 翼型", "Tracé été — ✓ 翼型"},
        {kEdit, "", ""},
        {kMultiLineEdit, "ligne 1\nligne 2", "ligne 1\nligne 2"},
        {kMultiLineEdit, "ligne 1\r\nligne 2\r\n", "ligne 1\nligne 2\n"},  // one form of line break
        {kMultiLineEdit, "Note\u00a0: voir\u00a0!",
         "Note\u00a0: voir\u00a0!"},  // no-break spaces stay
        {kMultiLineEdit, "", ""},
        {kLabel, "Fish && &Chips", "Fish && &Chips"},  // access letters as set, not as shown
        {kLabel, "", ""},
        {kButton, "&Tracé", "&Tracé"},
        {kCheck, "Case à cocher", "Case à cocher"},
        {kRadioA1, "Épaisseur", "Épaisseur"},
    };
    InOpenDialog([&](platform::DialogHandle d) {
        EXPECT_EQ(platform::GetDlgItemText(d, kLabel), "&Nom");  // the template's text
        for (const Case& c : cases) {
            platform::SetDlgItemText(d, c.control, c.set);
            EXPECT_EQ(platform::GetDlgItemText(d, c.control), c.read) << c.control << " " << c.set;
        }
    });
}

TYPED_TEST_P(SeamContract, IntegersComeBackAsSet) {
    using namespace seam_contract;
    InOpenDialog([](platform::DialogHandle d) {
        for (int value : {0, 7, -1, -250, INT_MAX, INT_MIN}) {
            platform::SetDlgItemInt(d, kEdit, value);
            EXPECT_EQ(platform::GetDlgItemText(d, kEdit), std::to_string(value));
            bool ok = false;
            EXPECT_EQ(platform::GetDlgItemInt(d, kEdit, &ok), value);
            EXPECT_TRUE(ok) << value;
        }
    });
}

TYPED_TEST_P(SeamContract, IntegersReadFromTexts) {
    using namespace seam_contract;
    struct Case {
        const char* text;
        int value;
        bool ok;
    };
    const Case cases[] = {
        {"42", 42, true},
        {" 42", 42, true},  // leading blanks are skipped
        {"+7", 7, true},
        {"-0", 0, true},
        {"010", 10, true},    // decimal, never octal
        {"12abc", 12, true},  // the leading integer; what follows is ignored
        {"8 mm", 8, true},
        {"0x1A", 0, true},  // nor hexadecimal
        {"2147483647", INT_MAX, true},
        {"-2147483648", INT_MIN, true},
        {"", 0, false},
        {"   ", 0, false},
        {"abc", 0, false},
        {"-", 0, false},
        {"- 5", 0, false},
        {"2147483648", 0, false},  // out of the int range: failure, never a clipped value
        {"-2147483649", 0, false},
        {"99999999999", 0, false},
        {"99999999999999999999999", 0, false},
    };
    InOpenDialog([&](platform::DialogHandle d) {
        for (const Case& c : cases) {
            platform::SetDlgItemText(d, kEdit, c.text);
            bool ok = !c.ok;
            EXPECT_EQ(platform::GetDlgItemInt(d, kEdit, &ok), c.value) << '"' << c.text << '"';
            EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
            EXPECT_EQ(platform::GetDlgItemInt(d, kEdit), c.value) << '"' << c.text << '"';
        }
    });
}

TYPED_TEST_P(SeamContract, CheckBoxesAndRadioButtonsTakeTheStateGiven) {
    using namespace seam_contract;
    InOpenDialog([](platform::DialogHandle d) {
        for (int control : {kCheck, kRadioA1}) {
            EXPECT_FALSE(platform::IsDlgButtonChecked(d, control)) << control;
            platform::CheckDlgButton(d, control, true);
            EXPECT_TRUE(platform::IsDlgButtonChecked(d, control)) << control;
            // The program may clear a checked radio button, which the user cannot.
            platform::CheckDlgButton(d, control, false);
            EXPECT_FALSE(platform::IsDlgButtonChecked(d, control)) << control;
        }
    });
}

TYPED_TEST_P(SeamContract, CheckRadioButtonChecksOneAndClearsTheRestOfItsRange) {
    using namespace seam_contract;
    struct Case {
        int first, last, checked;
        std::vector<bool> after;  // A1 A2 A3 B1 B2
    };
    const Case cases[] = {
        {kRadioA1, kRadioA3, kRadioA2, {false, true, false, false, true}},
        {kRadioA1, kRadioA3, kRadioA1, {true, false, false, false, true}},
        {kRadioA1, kRadioA3, kRadioA3, {false, false, true, false, true}},
        {kRadioB1, kRadioB2, kRadioB1, {false, false, true, true, false}},
        // Outside its range the one named is left alone; the range is cleared.
        {kRadioA1, kRadioA3, kRadioB1, {false, false, false, false, true}},
        // A range over two groups.
        {kRadioA1, kRadioB2, kRadioB1, {false, false, false, true, false}},
    };
    InOpenDialog([&](platform::DialogHandle d) {
        for (const Case& c : cases) {
            platform::CheckRadioButton(d, kRadioA1, kRadioA3, kRadioA3);
            platform::CheckRadioButton(d, kRadioB1, kRadioB2, kRadioB2);
            platform::CheckRadioButton(d, c.first, c.last, c.checked);
            std::vector<bool> after;
            for (int id = kRadioA1; id <= kRadioB2; ++id)
                after.push_back(platform::IsDlgButtonChecked(d, id));
            EXPECT_EQ(after, c.after) << c.first << ".." << c.last << " " << c.checked;
        }
    });
}

TYPED_TEST_P(SeamContract, ListBoxLinesAndSelection) {
    using namespace seam_contract;
    InOpenDialog([](platform::DialogHandle d) {
        EXPECT_EQ(platform::ListBoxGetSelection(d, kList), -1);
        EXPECT_EQ(platform::ListBoxAddString(d, kList, "un"), 0);
        EXPECT_EQ(platform::ListBoxAddString(d, kList, "deux"), 1);
        EXPECT_EQ(platform::ListBoxAddString(d, kList, "trois — été"), 2);
        EXPECT_EQ(platform::ListBoxGetSelection(d, kList), -1);  // adding selects nothing

        // From a selection on line 1; an index out of the lines leaves none.
        const struct {
            int index;
            int selection;
        } selections[] = {{0, 0}, {2, 2}, {-1, -1}, {3, -1}, {99, -1}, {-7, -1}};
        for (const auto& s : selections) {
            platform::ListBoxSetSelection(d, kList, 1);
            platform::ListBoxSetSelection(d, kList, s.index);
            EXPECT_EQ(platform::ListBoxGetSelection(d, kList), s.selection) << s.index;
        }

        platform::ListBoxSetSelection(d, kList, 2);
        platform::ListBoxReset(d, kList);
        EXPECT_EQ(platform::ListBoxGetSelection(d, kList), -1);
        EXPECT_EQ(platform::ListBoxAddString(d, kList, "quatre"), 0);
        platform::ListBoxSetSelection(d, kList, 1);  // gone with the reset
        EXPECT_EQ(platform::ListBoxGetSelection(d, kList), -1);

        // Lines added in one go follow the others; the count comes back.
        EXPECT_EQ(platform::ListBoxAddStrings(d, kList, {"cinq", "six — été"}), 3);
        EXPECT_EQ(platform::ListBoxAddStrings(d, kList, {}), 3);
        EXPECT_EQ(platform::ListBoxGetSelection(d, kList), -1);
        platform::ListBoxSetSelection(d, kList, 2);
        EXPECT_EQ(platform::ListBoxGetSelection(d, kList), 2);
        EXPECT_EQ(platform::ListBoxAddStrings(d, kEdit, {"sept"}), -1);  // not a list box
    });
}

TYPED_TEST_P(SeamContract, ScrollBarPositionStaysInItsRange) {
    using namespace seam_contract;
    struct Step {
        bool range;  // SetDlgScrollRange(a, b), else SetDlgScrollPos(a)
        int a, b;
        ScrollBarState after;
    };
    const Step steps[] = {
        {false, 150, 0, {0, 100, 100}},  // a new scroll bar spans 0 to 100
        {true, 0, 100, {0, 100, 100}},
        {false, 50, 0, {0, 100, 50}},
        {false, 150, 0, {0, 100, 100}},
        {false, -3, 0, {0, 100, 0}},
        {false, 80, 0, {0, 100, 80}},
        {true, 0, 40, {0, 40, 40}},  // a narrower range brings the position in
        {true, -10, 10, {-10, 10, 10}},
        {false, -5, 0, {-10, 10, -5}},
        {false, INT_MIN, 0, {-10, 10, -10}},
    };
    InOpenDialog([&](platform::DialogHandle d) {
        for (const Step& s : steps) {
            if (s.range)
                platform::SetDlgScrollRange(d, kSteps, s.a, s.b);
            else
                platform::SetDlgScrollPos(d, kSteps, s.a);
            EXPECT_EQ(TypeParam::ScrollBar(d, kSteps), s.after)
                << (s.range ? "range " : "pos ") << s.a;
        }
    });
}

TYPED_TEST_P(SeamContract, EnablingFollowsTheTemplate) {
    using namespace seam_contract;
    InOpenDialog([](platform::DialogHandle d) {
        EXPECT_FALSE(TypeParam::Enabled(d, kDisabledEdit));
        EXPECT_TRUE(TypeParam::Enabled(d, kButton));
    });
}

// A call on a control that the dialog lacks, or that is of another kind, does nothing: a
// mistaken identifier shows in the logic tests as it would in the program.
TYPED_TEST_P(SeamContract, CallsOnTheWrongControlDoNothing) {
    using namespace seam_contract;
    InOpenDialog([](platform::DialogHandle d) {
        for (int control : {kMissing, kList, kSteps}) {
            platform::SetDlgItemText(d, control, "texte");
            EXPECT_EQ(platform::GetDlgItemText(d, control), "") << control;
            platform::SetDlgItemInt(d, control, 5);
            bool ok = true;
            EXPECT_EQ(platform::GetDlgItemInt(d, control, &ok), 0) << control;
            EXPECT_FALSE(ok) << control;
        }
        for (int control : {kMissing, kEdit, kButton, kLabel}) {
            platform::CheckDlgButton(d, control, true);
            EXPECT_FALSE(platform::IsDlgButtonChecked(d, control)) << control;
        }
        for (int control : {kMissing, kEdit}) {
            EXPECT_EQ(platform::ListBoxAddString(d, control, "ligne"), -1) << control;
            platform::ListBoxSetSelection(d, control, 0);
            EXPECT_EQ(platform::ListBoxGetSelection(d, control), -1) << control;
        }
        EXPECT_EQ(platform::GetDlgItemText(d, kEdit), "");  // no line went into the edit
        // The controls that exist are untouched by all this.
        EXPECT_EQ(platform::ListBoxAddString(d, kList, "un"), 0);
        EXPECT_EQ(platform::GetDlgItemText(d, kLabel), "&Nom");
    });
}

TYPED_TEST_P(SeamContract, StoredValuesComeBackAsWritten) {
    using seam_contract::Read;
    const char* const values[] = {
        "3",
        "-5",
        "",
        "/home/user/Profils été",
        "C:\\Profils\\naca 0012.dat",
        "a, b",
        "  padded  ",
        "x=y;z #1",
        "\"quoted\"",
        "@Variant(0)",
        "[General]",
        "ligne 1\nligne 2",
    };
    for (const char* value : values) {
        platform::WriteStoredValue("REP_INSTALL", value);
        EXPECT_EQ(Read("REP_INSTALL"), value);
    }
    // Empty is a value, not an absence.
    platform::WriteStoredValue("Vide", "");
    std::string value = "before";
    EXPECT_TRUE(platform::ReadStoredValue("Vide", value));
    EXPECT_EQ(value, "");
}

TYPED_TEST_P(SeamContract, StoredNamesMatchWithoutRegardToCase) {
    using seam_contract::Read;
    std::string untouched = "before";
    EXPECT_FALSE(platform::ReadStoredValue("Son", untouched));
    EXPECT_EQ(untouched, "before");

    platform::WriteStoredValue("Son", "3");
    platform::WriteStoredValue("Couleur", "255");
    for (const char* name : {"Son", "SON", "son", "sOn"}) EXPECT_EQ(Read(name), "3") << name;
    for (const char* name : {"So", "Sons", "Son "}) EXPECT_EQ(Read(name), "<absent>") << name;

    // Another spelling is the same value.
    platform::WriteStoredValue("SON", "4");
    for (const char* name : {"Son", "SON", "son"}) EXPECT_EQ(Read(name), "4") << name;
    EXPECT_EQ(Read("couleur"), "255");
}

REGISTER_TYPED_TEST_SUITE_P(SeamContract, TextsComeBackAsSet, IntegersComeBackAsSet,
                            IntegersReadFromTexts, CheckBoxesAndRadioButtonsTakeTheStateGiven,
                            CheckRadioButtonChecksOneAndClearsTheRestOfItsRange,
                            ListBoxLinesAndSelection, ScrollBarPositionStaysInItsRange,
                            EnablingFollowsTheTemplate, CallsOnTheWrongControlDoNothing,
                            StoredValuesComeBackAsWritten, StoredNamesMatchWithoutRegardToCase);
