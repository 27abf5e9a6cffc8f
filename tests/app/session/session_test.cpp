// Sessions side by side: nothing of one reaches the other, and each journals on its own.
#include "app/session/session.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/commands/editing.h"
#include "app/commands/journal.h"
#include "app/session/messages.h"
#include "app/window/main_window.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

using SessionTest = ProgramTest;

TEST_F(SessionTest, TwoSessionsSideBySideKeepTheirOwnDrawingsJournalAndUndo) {
    auto other = std::make_unique<Session>();
    // Each session gets its own size, settling and first paint before any click, so neither leans
    // on what the other has set up.
    for (Session* s : {&session, other.get()}) {
        OnSize(*s, 400, 300);
        RequestRepaint(*s);
        OnPaint(*s, s->surface);
    }
    ShowOutcome(session, AddClickedPoint(session, 1000, 2000));
    ShowOutcome(session, AddClickedPoint(session, 3000, 4000));
    ShowOutcome(*other, AddClickedPoint(*other, 5000, 6000));
    EXPECT_EQ(ActiveDrawing(session.store).count, 2);
    EXPECT_EQ(ActiveDrawing(other->store).count, 1);

    const std::string folder = JournalFolder(session);
    // Without this check, an empty name here would differ from the other session's folder and let
    // the next comparison pass for nothing.
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(JournalFolder(*other), folder) << "a folder of its own";
    // The counters follow the points added to each session, two and one. A shared counter would
    // read 3 in both.
    EXPECT_EQ(session.journal.counter, 2);
    EXPECT_EQ(other->journal.counter, 1);

    // Takes back the second point of this session, although the latest click was made in the other
    // one.
    Undo(session);
    EXPECT_EQ(ActiveDrawing(session.store).count, 1);
    EXPECT_EQ(ActiveDrawing(other->store).count, 1) << "the other session's drawing stays";
    EXPECT_EQ(ActiveDrawing(other->store).points[0], (ModelPoint{5000, 6000}));

    SetLanguage(*other, Language::kFrench);
    EXPECT_EQ(session.prefs.language, Language::kEnglish);
}

}  // namespace
}  // namespace vf
