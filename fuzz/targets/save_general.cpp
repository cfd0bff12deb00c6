// The progress file: the input is the BSON document, and its real digest is
// appended, since anyone can compute one; then the player data loads it as
// at start-up and adds up the stars, as the level progression does.
#include <cstdint>
#include <string>

#include <openssl/evp.h>

#include "FuzzSupport.h"
#include "Global/DataManager.h"
#include "Global/GameData.h"
#include "Global/GeneralData.h"
#include "Global/LevelsData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& sandbox = FuzzSupport::Sandbox::Get();
    std::string file(FuzzSupport::Text(data, size));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr);
    file.append(reinterpret_cast<const char*>(digest), length);
    sandbox.Put("Data/DAT.save", file);

    Orvik::Global::DataManager manager;
    const Orvik::Global::GameData loaded = manager.LoadFullData();
    std::int32_t stars = 0;
    if (const auto* levels = loaded.General().Levels())
        for (const auto& location : levels->Locations())
            for (const auto& level : location.Levels()) stars += level.Stars();
    (void)stars;
    return 0;
}
