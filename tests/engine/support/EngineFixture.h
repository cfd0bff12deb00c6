#pragma once
// A fresh runtime on the headless backend, with its data folder in a
// temporary folder: the starting point of every test that runs frames. A
// warning or error in the log fails the test unless it expects it (LogWatch).

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "platform/headless/HeadlessPlatform.h"
#include "LogWatch.h"
#include "TempFolder.h"

namespace TestSupport {

class EngineFixture : public ::testing::Test {
protected:
    TempFolder folder;
    LogWatch logWatch;
    Engine::Runtime runtime{{.dataFolder = folder.Path()}};
    Engine::Headless::HeadlessPlatform headless{runtime};
};

}  // namespace TestSupport
