/*
 * Pins how presets are loaded, looked up and filtered. The built-in set is held to exact ids and
 * key counts, while hand-made profiles and file texts go through the library or its file parser,
 * which divide their input into kept profiles and reasons for the skipped ones. Small helpers
 * flatten results to strings, so one table row can compare both halves. The depth cases end in a
 * store and the message codecs, which shows that a profile at the limit still survives the trip to
 * a mirror.
 */
#include <support/literals.hpp>
#include <support/profiles.hpp>

#include <tavro_input/model/constants.hpp>
#include <tavro_input/profile/validation.hpp>
#include <tavro_input/store/preset_library.hpp>
#include <tavro_input/store/profile_store.hpp>
#include <tavro_input/wire/profile_messages.hpp>

namespace tavro_input {
namespace {

// Keeps two absences apart: "none" means no profile was found, "no id" that one was found but
// carries no preset id.
std::string id_of(const std::optional<Profile>& preset) { return preset ? preset->preset.value_or("no id") : "none"; }

TEST(BuiltinPresets, AllLoadInOrderAndAreStrictlyValid) {
    std::string found;
    for (const Profile& preset : builtin_presets()) {
        std::size_t keys = 0;
        for (const ProfileGroup& group : preset.groups) keys += group.keys.size();
        found += interpolate("{}:{} ", id_of(preset), keys);
        EXPECT_EQ(shown(validate_profile(preset, true)), "ok");
        EXPECT_EQ(preset.updated_at, preset_updated_at());
    }
    // One string fixes order, ids and key totals together, so adding a key to a built-in preset
    // means raising its number here.
    EXPECT_EQ(found,
              "affinity:11 affinity-designer:11 affinity-photo:11 clipstudiopaint:10 default:7 goodnotes:6 "
              "illustrator:10 krita:10 notability:6 photoshop:9 rebelle:12 ");
    EXPECT_EQ(shown(PresetLibrary::builtin()->failures()), "[]");
}

TEST(BuiltinPresets, AreFoundByAppAndById) {
    const Ref<PresetLibrary> library = PresetLibrary::builtin();
    // A path is matched by its last component. "*" and the empty text find nothing, because the
    // preset for other apps is reached through every_other_app() instead.
    expect_rows(
        [&](std::string_view app) { return id_of(library->preset_for(app)); },
        {
            {"jp.co.celsys.clipstudiopaint", "clipstudiopaint"},
            {R"(C:\Apps\Photo.exe)", "affinity-photo"},
            {"rebelle 8.exe", "rebelle"},
            {"*", "none"},
            {"", "none"},
        });
    EXPECT_EQ(id_of(library->every_other_app()), "default");
    // Unlike app keys, ids are matched with their case: "Krita" misses where "krita" hits.
    EXPECT_EQ(id_of(library->preset_with_id("Krita")), "none");
    EXPECT_EQ(library->preset_with_id("krita").value().groups.at(1).keys.at(0).name, "Size \u2212");
}

TEST(PresetLibrary, TakesAStarAliasForAnOrdinaryKey) {
    // The star stands for every other app only as the app key. Here it is an alias, so it can be
    // looked up like an app's name and gives no fallback.
    const auto library = PresetLibrary::from_profiles({profile_with(R"("schema":2,"aliases":["*"])")});
    EXPECT_EQ(id_of(library->preset_for("*")), "no id");
    EXPECT_EQ(id_of(library->every_other_app()), "none");
}

TEST(PresetFiles, HaveThreeFormsAndSkipBadEntries) {
    const auto summary = [](std::string_view text) {
        const PresetFile file = parse_preset_file("f", text).value();
        std::string ids;
        for (const Profile& profile : file.profiles) ids += id_of(profile) + " ";
        return ids + shown(file.skipped);
    };
    // A profile without an id takes the file's name, "f". An object that reads as a profile counts
    // as one even if it has a "profiles" member, and a bad entry is reported under its index while
    // its neighbours still load.
    expect_rows(
        summary,
        {
            {profile_text(), "f []"},
            {R"({"profiles":[)" + profile_text(R"("preset":"own")") + "," + profile_text() + "]}", "own f []"},
            {profile_text(R"("profiles":[1,2])"), "f []"},
            {R"({"profiles":1})", R"(["f[0]: missing field `schema`"])"},
            {"[5," + profile_text(R"("schema":2)") + "," + profile_text(R"("gestures":{"pan":"new"})") + "]",
             R"(f ["f[0]: invalid type: integer `5`, expected struct Profile","f[1]: invalid profile: schema: schema 2 is not 1"])"},
            {"7", "[]"},
        });
}

TEST(PresetFiles, SkipAPresetThatASnapshotCouldNotCarry) {
    // The profile object itself is level 1, so a depth of 125 leaves 124 arrays for its member.
    const auto of_depth = [](std::size_t depth) { return profile_text(R"("x":)" + nested_arrays(depth - 1)); };
    // An unknown member of a group starts at level 4, and one of a key's action at level 7.
    const auto group_of_depth = [](std::size_t depth) {
        return profile_text(R"("groups":[{"x":)" + nested_arrays(depth - 3) + "}]");
    };
    const auto action_of_depth = [](std::size_t depth) {
        return profile_text(
            R"("groups":[{"keys":[{"action":{"type":"text","text":"t","x":)" + nested_arrays(depth - 6) + "}}]}]");
    };
    const std::string too_deep = R"(["f[0]: invalid profile: nested deeper than 125 levels"])";
    expect_rows(
        [](std::string_view text) { return shown(parse_preset_file("f", text).value().skipped); },
        {
            {of_depth(125), "[]"},
            {of_depth(127), too_deep},
            {"[" + of_depth(126) + "]", too_deep},
            {group_of_depth(125), "[]"},
            {group_of_depth(126), too_deep},
            {action_of_depth(125), "[]"},
            {action_of_depth(126), too_deep},
        });

    // At exactly 125 levels the profile must still decode once a snapshot or a change message has
    // wrapped it in further levels.
    const auto library = PresetLibrary::from_files(std::vector<PresetFileText>{{"f", of_depth(125)}});
    const ProfileStore store(library);
    EXPECT_EQ(decode_profiles_snapshot(encode_profiles_snapshot(store.snapshot())).value().profiles.size(), 1U);
    EXPECT_EQ(decode_profile_changed(encode_profile_changed(store.current("a"))).value().profile->preset, "f");
}

TEST(PresetLibrary, TakesInvalidProfilesButNoneThatASnapshotCouldNotCarry) {
    Profile shadowed = profile_with(R"("appKey":"b")");
    shadowed.extra = R"({"name":"B"})";
    const auto library = PresetLibrary::from_profiles(
        {profile_with(R"("x":)" + nested_arrays(125)), shadowed, profile_with(R"("schema":2)")});
    // The survivor is the profile with schema 2: from_profiles() lets an unsupported schema pass,
    // but refuses excess depth and an extra member that shadows a real one.
    EXPECT_EQ(library->presets().size(), 1U);
    EXPECT_EQ(shown(library->failures()), R"(["presets[0]: invalid profile: nested deeper than 125 levels",)"
                                          R"("presets[1]: invalid profile: name: extra holds a member of that name"])");
}

TEST(PresetFiles, ABrokenOneDoesNotTakeTheOthersDown) {
    const std::string good = "[{}," + profile_text() + "]";
    const auto library = PresetLibrary::from_files(std::vector<PresetFileText>{{"bad", "x"}, {"good", good}});
    EXPECT_EQ(library->presets().size(), 1U);
    // A file that cannot be parsed is reported by name alone, a bad entry by name and index.
    EXPECT_EQ(shown(library->failures()),
              R"(["bad: invalid JSON: expected value at line 1 column 1","good[0]: missing field `schema`"])");
}

}  // namespace
}  // namespace tavro_input
