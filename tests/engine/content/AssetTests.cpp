// The asset database: loaded once and shared, all of a type in path order, clones, write-back.

#include "tests/engine/content/ContentFixture.h"

#include "engine/content/DiskContentFiles.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Tallowmere::Testing {
namespace {

// The tests write content with Add and read the stored text back through files. Reset drops what
// has been loaded but keeps the files, so a load after it reads the text afresh.
class AssetTest : public ContentFixture {};

TEST_F(AssetTest, AnAssetIsLoadedOnceAndShared) {
    Add("skills/a.json",
        R"({"asset": {"$type": "FireSkill", "cooldown": 2, "heat": 30, "next": "skills/b.json"}})");
    Add("skills/b.json", R"({"asset": {"$type": "Skill", "next": "skills/a.json"}})");
    // The file is asked for as a Skill but names FireSkill as its type. That is what makes the
    // static_cast below valid.
    Skill* a = LoadAsset<Skill>("skills/a.json");
    ASSERT_TRUE(a);
    // Another spelling of the same path has to lead to the same instance, or one file could be
    // loaded twice.
    EXPECT_EQ(a, LoadAsset<Skill>("./skills/a.json"));
    EXPECT_EQ(a->cooldown, 2.0f);
    EXPECT_EQ(static_cast<FireSkill*>(a)->heat, 30.0f)
        << "a field of a base type loads the concrete type named";
    EXPECT_EQ(a->Name(), "a");
    EXPECT_EQ(a->AssetPath(), "skills/a.json");
    Skill* b = a->next.Get();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->next.Get(), a) << "assets may refer to each other in a cycle";
    a->cooldown = 99; // a run-time change is seen by every user and never written back
    EXPECT_EQ(LoadAsset<Skill>("skills/a.json")->cooldown, 99.0f);
    EXPECT_EQ(*files->Find("skills/a.json"),
              R"({"asset": {"$type": "FireSkill", "cooldown": 2, "heat": 30, "next": "skills/b.json"}})");
    // The type is checked against the asset itself, so the request fails although b.json is
    // already loaded as a Skill.
    EXPECT_THROW(LoadAsset<FireSkill>("skills/b.json"), ContentError) << "a Skill is no FireSkill";
}

TEST_F(AssetTest, SeveralAssetsInOneFileAreNamedByTheirIds) {
    // "small" refers to "big", which comes later in the list, so a local reference may point
    // forward.
    Add("ranges.json", R"({"assets": [
        {"$id": "small", "$type": "Skill", "charges": 1, "next": {"$ref": "big"}},
        {"$id": "big", "$type": "Skill", "charges": 9}]})");
    Skill* small = LoadAsset<Skill>("ranges.json#small");
    Skill* big = LoadAsset<Skill>("ranges.json#big");
    EXPECT_EQ(small->charges, 1);
    EXPECT_EQ(small->next.Get(), big);
    EXPECT_EQ(big->Name(), "big");
    EXPECT_EQ(big->AssetReference(), "ranges.json#big");
    // Without an id after the '#' the path does not say which asset is meant. That is an error,
    // and the first of the list is not picked instead.
    auto issues = Problems([&] { LoadAsset("ranges.json"); });
    EXPECT_TRUE(Mentions(issues, "holds several assets")) << Join(issues);
    issues = Problems([&] { LoadAsset("ranges.json#huge"); });
    EXPECT_TRUE(Mentions(issues, "has no asset with the id 'huge'")) << Join(issues);
}

TEST_F(AssetTest, LoadAllGivesEveryAssetOfATypeInPathOrder) {
    // b.json is added before a.json, so the order 1, 2, 3, 4 can only come from sorting by path.
    // Assets within one file keep their order in the list. The scene file is passed over without
    // an error, and other/d.json lies outside the folder asked for.
    Add("skills/b.json", R"({"asset": {"$type": "Skill", "charges": 2}})");
    Add("skills/a.json", R"({"asset": {"$type": "FireSkill", "charges": 1}})");
    Add("skills/z/c.json",
        R"({"assets": [{"$id": "x", "$type": "Skill", "charges": 3}, {"$id": "y", "$type": "Skill", "charges": 4}]})");
    Add("skills/level.json", R"({"scene": []})");
    Add("other/d.json", R"({"asset": {"$type": "Skill", "charges": 5}})");
    std::vector<Skill*> skills = LoadAllAssets<Skill>("skills");
    std::vector<int> charges;
    for (Skill* s : skills)
        charges.push_back(s->charges);
    EXPECT_EQ(charges, (std::vector<int>{1, 2, 3, 4}));
    // A request for Skill also gives the derived FireSkill, while a request for FireSkill leaves
    // the plain Skills out.
    std::vector<FireSkill*> fire = LoadAllAssets<FireSkill>("skills");
    ASSERT_EQ(fire.size(), 1u);
    EXPECT_EQ(fire[0], skills[0]) << "the same shared instances";
    // Five is the four below skills and other/d.json.
    EXPECT_EQ(LoadAllAssets<Skill>("").size(), 5u);
    // A folder outside the content root is a wrong argument of the caller, so it is no
    // ContentError.
    EXPECT_THROW(LoadAllAssets<Skill>("../"), std::invalid_argument);
}

TEST_F(AssetTest, AFailedLoadForgetsEverythingItLoaded) {
    Add("good.json", R"({"asset": {"$type": "Skill", "charges": 2}})");
    // The reference makes good.json load as part of loading bad.json. The fraction in the
    // whole-number field then fails the load as a whole.
    Add("bad.json", R"({"asset": {"$type": "Skill", "next": "good.json", "charges": 1.5}})");
    auto issues = Problems([&] { LoadAsset("bad.json"); });
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].ToString(), "bad.json:/asset/charges: expected a whole number from -2147483648 to "
                                    "2147483647, found the number 1.5");
    // good.json has no mistake of its own, but it came in with the failed load and is dropped with
    // it. A later load starts from nothing.
    EXPECT_FALSE(library->Assets().IsLoaded("good.json"));
    EXPECT_FALSE(library->Assets().IsLoaded("bad.json"));
}

TEST_F(AssetTest, CloneCopiesRecordsAndSharesAssets) {
    Add("base.json", R"({"asset": {"$type": "Skill", "charges": 9}})");
    // The listener names a method that content cannot call. The error points at the very entry of
    // the list, onCast/0/method.
    Add("s.json", R"({"asset": {"$type": "FireSkill", "heat": 3, "ranges": [{"min": 1}], "next": "base.json",
        "effect": {"$type": "Slow", "factor": {"max": 0.9}}, "onCast": [{"target": "base.json", "method": "NoSuch"}]}})");
    auto issues = Problems([&] { LoadAsset("s.json"); });
    EXPECT_TRUE(
        Mentions(issues, "s.json:/asset/onCast/0/method: Skill has no method 'NoSuch' that content can call"))
        << Join(issues);
    // The same path gets new text. The failed load kept nothing, so the next load reads this text
    // without a Reset.
    Add("s.json", R"({"asset": {"$type": "FireSkill", "heat": 3, "ranges": [{"min": 1}], "next": "base.json",
        "effect": {"$type": "Slow", "factor": {"max": 0.9}}}})");
    auto* original = LoadAsset<FireSkill>("s.json");
    original->timesCast = 5;
    int heard = 0;
    original->onCast.AddListener([&] { ++heard; });
    // The caller owns the clone, while the original stays with the database.
    std::unique_ptr<FireSkill> clone = CloneAsset(*original);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->heat, 3.0f);
    EXPECT_EQ(clone->ranges, original->ranges);
    clone->ranges[0].min = 50;
    EXPECT_EQ(original->ranges[0].min, 1.0f) << "embedded records are copied";
    ASSERT_TRUE(clone->effect);
    EXPECT_NE(clone->effect.get(), original->effect.get());
    // The file gives only "max", so "min" keeps the default 0.2 of Slow. The clone has to carry
    // both the default and the loaded value.
    EXPECT_EQ(static_cast<Slow&>(*clone->effect).factor, (Range{0.2f, 0.9f}));
    EXPECT_EQ(clone->next.Get(), original->next.Get()) << "referenced assets are shared";
    EXPECT_EQ(clone->timesCast, 0) << "run-time members start fresh";
    EXPECT_NE(clone->key, original->key);
    // The listener was added to the original at run time. Invoking the clone's event must not
    // reach it, so the count stays 0.
    EXPECT_FALSE(clone->onCast.SharesWith(original->onCast));
    clone->onCast.Invoke();
    EXPECT_EQ(heard, 0);
    // A clone belongs to no file, so it has no path, and loading the path still gives the
    // original.
    EXPECT_TRUE(clone->AssetPath().empty());
    EXPECT_EQ(LoadAsset<FireSkill>("s.json"), original) << "the database still hands out the original";
}

TEST_F(AssetTest, ClonesMadeTogetherReferToEachOtherAndShareTheRest) {
    Add("chain.json", R"({"assets": [
        {"$id": "a", "$type": "FireSkill", "heat": 4, "next": {"$ref": "b"}},
        {"$id": "b", "$type": "Skill", "charges": 2, "next": {"$ref": "c"}},
        {"$id": "c", "$type": "Skill", "charges": 7, "next": {"$ref": "a"}}]})");
    Skill* a = LoadAsset<Skill>("chain.json#a");
    Skill* b = LoadAsset<Skill>("chain.json#b");
    Skill* c = LoadAsset<Skill>("chain.json#c");
    const DataAsset* together[] = {a, b, a, nullptr};
    std::vector<std::unique_ptr<DataAsset>> copies = CloneAssets(together);
    ASSERT_EQ(copies.size(), 2u) << "an asset given twice is copied once; an absent one not at all";
    auto* copyA = dynamic_cast<FireSkill*>(copies[0].get());
    auto* copyB = dynamic_cast<Skill*>(copies[1].get());
    ASSERT_TRUE(copyA && copyB);
    EXPECT_EQ(copyA->heat, 4.0f);
    EXPECT_EQ(copyA->next.Get(), copyB) << "a reference inside the set reaches the copy";
    EXPECT_EQ(copyB->next.Get(), c) << "a reference outside the set stays shared";
    EXPECT_EQ(copyA->Name(), "a");
    EXPECT_EQ(b->next.Get(), c);
    EXPECT_EQ(a->next.Get(), b) << "the originals are untouched";

    struct Unregistered : DataAsset {};
    Unregistered stranger;
    const DataAsset* withStranger[] = {a, &stranger};
    EXPECT_THROW(CloneAssets(withStranger), std::invalid_argument);
}

TEST_F(AssetTest, SaveWritesTheFileBackKeepingABackup) {
    // The line break and indentation are part of the text. The backup is compared with it
    // character for character.
    const std::string text =
        R"({"assets": [{"$id": "a", "$type": "Skill", "charges": 1, "next": {"$ref": "b"}},
        {"$id": "b", "$type": "Skill", "next": "other.json"}]})";
    Add("pair.json", text);
    Add("other.json", R"({"asset": {"$type": "Skill"}})");
    Skill* a = LoadAsset<Skill>("pair.json#a");
    a->charges = 7;
    // Only "a" is handed over, but the file that is written holds both assets. The checks after
    // the Reset find "b" and its link to other.json intact.
    library->Assets().Save(*a);
    EXPECT_EQ(*files->Find("pair.json.bak"), text);
    // Without this the next load would hand out the changed instance from memory and prove nothing
    // about the file. The pointer "a" is not used after it.
    Reset();
    Skill* again = LoadAsset<Skill>("pair.json#a");
    EXPECT_EQ(again->charges, 7);
    EXPECT_EQ(again->next.Get(), LoadAsset<Skill>("pair.json#b"));
    EXPECT_EQ(again->next->next.Get(), LoadAsset<Skill>("other.json"));
    // An asset made in code came from no file, so there is nowhere to save it.
    Skill loose;
    EXPECT_THROW(library->Assets().Save(loose), std::invalid_argument);
}

// This test has no fixture, so it registers the content types itself and works on real files.
TEST(AssetDiskTest, SaveOnDiskGoesThroughATemporaryFileAndKeepsABackup) {
    RegisterContentTestTypes();
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder. What an
    // earlier run with the same id left behind is removed first.
    fs::path root = fs::temp_directory_path() / ("tallowmere_content_save_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const std::string text = R"({"asset": {"$type": "Skill", "charges": 1}})";
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // library reads it.
    std::ofstream(root / "s.json") << text;
    {
        // The library lives only in this block. The check at the end uses a new one, which has to
        // read the saved file.
        auto library = std::make_shared<ContentLibrary>(std::make_shared<DiskContentFiles>(root));
        Skill* s = library->Assets().Load<Skill>("s.json");
        s->charges = 4;
        library->Assets().Save(*s);
    }
    // The temporary file must not outlive a successful save.
    EXPECT_FALSE(fs::exists(root / "s.json.tmp"));
    std::ifstream backup(root / "s.json.bak");
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    std::string saved((std::istreambuf_iterator<char>(backup)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, text);
    auto library = std::make_shared<ContentLibrary>(std::make_shared<DiskContentFiles>(root));
    EXPECT_EQ(library->Assets().Load<Skill>("s.json")->charges, 4);
    fs::remove_all(root);
}

} // namespace
} // namespace Tallowmere::Testing
