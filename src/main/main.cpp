/*
 * Starts the desktop app with the build's edition and database.
 */
#include "app/Desktop.h"

int main(int argc, char** argv) {
    return app::runOnDesktop(argc, argv, {QUORVANE_EDITION, QUORVANE_DATABASE});
}
