/*
 * Runs the pilot with the edition fixed by two build macros.
 */
#include "tools/pilot/Program.h"

int main(int argc, char** argv) {
    return pilot::runOnStandardStreams(argc, argv, {QUORVANE_EDITION, QUORVANE_DATABASE});
}
