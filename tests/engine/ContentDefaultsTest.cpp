// The content generators leave out of a component the fields set to its initial value (tools/defaults.json).
// Each listed value must be what the engine's component starts with, or the generated files would draw
// something else than their generators describe.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/content/Reflection.h"
#include "engine/math/Color.h"

using namespace engine;

namespace {

// The bytes a field of this content value holds: a colour, a vector of floats, a flag, or a number or
// enumeration of four bytes.
size_t FieldBytes(const Json& value) {
    if (value.is_string()) return value.get<std::string>().starts_with("#") ? sizeof(Color) : sizeof(int);
    if (value.is_array()) return value.size() * sizeof(float);
    if (value.is_boolean()) return sizeof(bool);
    return sizeof(float);
}

}  // namespace

TEST(ContentDefaults, EveryLeftOutValueIsTheComponentsOwn) {
    std::ifstream file(std::filesystem::path(HEARTBOW_CONTENT_DIR).parent_path() / "tools" / "defaults.json");
    ASSERT_TRUE(file);
    const Json table = Json::parse(file);
    int checked = 0;
    for (const auto& [type, fields] : table.items()) {
        if (!fields.is_object()) continue;  // the comment
        const TypeInfo* info = TypeRegistry::Get().Find(type);
        ASSERT_TRUE(info && info->create) << type;
        for (const auto& [name, value] : fields.items()) {
            const FieldInfo* field = info->FindField(name);
            ASSERT_TRUE(field) << type << "." << name;
            auto fresh = info->create();
            auto read = info->create();
            ReadContext ctx("defaults.json");
            ASSERT_TRUE(field->Read(info->instance(read.get()), value, ctx)) << type << "." << name;
            // A pointer to a data member holds the member's offset in the object.
            std::ptrdiff_t offset = 0;
            std::memcpy(&offset, field->member, sizeof offset);
            const auto* a = static_cast<const unsigned char*>(info->instance(fresh.get())) + offset;
            const auto* b = static_cast<const unsigned char*>(info->instance(read.get())) + offset;
            EXPECT_EQ(std::memcmp(a, b, FieldBytes(value)), 0)
                << type << "." << name << " starts with another value than " << value.dump();
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);
}
