#include <gmock/gmock.h>

#include "core/startup/LayerSeams.h"

// The game's tests run with the layers connected, as the game's main function connects them.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    ProjectApp::LayerSeams::Fill();
    return RUN_ALL_TESTS();
}
