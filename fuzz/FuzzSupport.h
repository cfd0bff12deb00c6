#pragma once
// What the fuzz targets share: the bytes as text, and one runtime for the
// whole run over the shipped assets (the tile kinds a level is built from)
// with a data folder of its own, for the loaders that read through it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TemporaryFolder.h"

namespace FuzzSupport {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

class Sandbox {
public:
    static Sandbox& Get() {
        static Sandbox sandbox;
        return sandbox;
    }
    const std::filesystem::path& DataFolder() const { return data.Path(); }
    // Writes `bytes` to a file under the data folder (folders made as
    // needed), plainly: the saves' flushes to disk would slow a run a hundredfold.
    void Put(const std::filesystem::path& relative, std::string_view bytes) const {
        const std::filesystem::path file = DataFolder() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    Sandbox()
        : runtime(std::make_unique<Engine::Runtime>(
              Engine::RuntimeOptions{.assetRoot = ORVIK_FUZZ_ASSETS, .dataFolder = data.Path()})) {
    }

    // The loaders log every refusal; a fuzzer prints nothing but its finds.
    struct Silence final : Engine::LogSink {
        void Receive(Engine::LogLevel, std::string_view) override {}
    };

    Engine::TemporaryFolder data{"fuzz-data"};
    std::unique_ptr<Engine::Runtime> runtime;
    Silence silence;
};

}  // namespace FuzzSupport
