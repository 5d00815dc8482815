// Data assets: any file is refused with its name and field, or read into an asset of
// every field kind, references included.
#include "FuzzSupport.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Engine/Platform/Files.h"

namespace {

struct Part {
    float weight = 0;
    std::string label;
    void Read(const Engine::AssetReader& r) {
        r.Field("weight", weight);
        r.Optional("label", label);
    }
};

class Sample : public Engine::DataAsset {
public:
    int count = 0;
    bool flag = false;
    std::string title;
    std::vector<int> layers;
    std::vector<std::string> names;
    glm::vec3 colour{0.0f};
    Part part;
    std::vector<Part> parts;
    Sample* next = nullptr;

    void Read(const Engine::AssetReader& r) override {
        r.Field("count", count);
        r.Optional("flag", flag);
        r.Optional("title", title);
        r.Optional("layers", layers);
        r.Optional("names", names);
        r.Optional("colour", colour);
        r.Optional("part", part);
        r.Optional("parts", parts);
        r.Optional("next", next);
    }
};
ENGINE_REGISTER_ASSET(Sample);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const auto dir = Fuzz::Scratch();
    Fuzz::WriteFile(dir / "A.json", data, size);
    // A second asset the first may refer to (or that refers back to it).
    Fuzz::WriteFile(dir / "B.json", std::string("{\"count\": 2, \"next\": \"A.json\"}"));
    Engine::AssetDatabase db(dir);
    std::string error;
    Sample* a = db.TryLoad<Sample>("A.json", error);
    Fuzz::Require(a || !error.empty(), "a refusal says why");
    return 0;
}
