#pragma once
// A fresh runtime on the headless backend, with its data folder in a
// temporary folder: the starting point of every test that runs frames.

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "platform/headless/HeadlessPlatform.h"
#include "TempFolder.h"

namespace TestSupport {

class EngineFixture : public ::testing::Test {
protected:
    TempFolder folder;
    Engine::Runtime runtime{{.dataFolder = folder.Path()}};
    Engine::Headless::HeadlessPlatform headless{runtime};
};

}  // namespace TestSupport
