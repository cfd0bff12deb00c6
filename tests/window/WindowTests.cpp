#include <gtest/gtest.h>

#include <stb_image.h>

#include "engine/FrameLoop.h"
#include "engine/Runtime.h"
#include "engine/support/TempFolder.h"
#include "platform/sdl/SdlPlatform.h"

TEST(Window, Spike) {
    TestSupport::TempFolder folder;
    Engine::Runtime runtime{{.dataFolder = folder.Path()}};
    Engine::Sdl::SdlPlatform window(runtime);
    bool saved = false;
    window.RequestScreenshot(folder.Path() / "shot.png", [&](bool ok) { saved = ok; });
    Engine::Tick(runtime, window);
    EXPECT_TRUE(saved);
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load((folder.Path() / "shot.png").c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    stbi_image_free(data);
}
