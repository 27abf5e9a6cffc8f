/*
 * Passes once the program links and its fixture runs cleanly.
 */
#include "support/scripted_platform.h"
TEST_F(ProgramTest, Builds) { SUCCEED(); }
