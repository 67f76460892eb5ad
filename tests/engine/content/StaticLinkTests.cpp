// Types of a static library whose objects nothing else references are still registered: registration
// is an explicit call of the library's function, which the linker cannot drop.

#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/content/linked/LinkedTypes.h"

namespace Tallowmere::Testing {
namespace {

class StaticLinkTest : public ContentFixture {};

TEST_F(StaticLinkTest, ATypeNamedOnlyByContentIsRegisteredThroughItsLibrarysFunction) {
    Add("beacon.json",
        R"({"template": {"name": "Beacon", "components": [{"$type": "Beacon", "range": 4}]}})");
    TypeRegistry fresh;
    auto freshLibrary = std::make_shared<ContentLibrary>(files, fresh);
    ContentLibrary::SetMain(freshLibrary);
    // Before the call the type is unknown, in every kind of build alike.
    auto issues = Problems([&] { LoadScene(*freshLibrary, "beacon.json"); });
    EXPECT_FALSE(issues.empty());

    RegisterLinkedTypes(TypeRegistry::Global());
    Reset();
    GameObject* beacon = InstantiateTemplate("beacon.json");
    const TypeInfo* type = TypeRegistry::Global().Find("Beacon");
    ASSERT_TRUE(type);
    Component* component = beacon->GetComponentAt(1);
    ASSERT_TRUE(component);
    EXPECT_EQ(TypeRegistry::Global().TypeOf(*component), type);
    const FieldInfo* range = type->FindField("range");
    ASSERT_TRUE(range);
    EXPECT_TRUE(range->Owner() == type);
    EXPECT_TRUE(component->HasAwoken());
}

} // namespace
} // namespace Tallowmere::Testing
