/*
 * Exercises the profile store in its two roles, as the host that judges edits by time and as a
 * mirror that follows the host's revisions. Edits enter through upsert, import, delete, a
 * snapshot, a change message or a saved file, and the tests check what is kept, in which order,
 * and what the outcome reports. User profiles lie over presets, so many cases turn on which layer
 * answers for a key. Outcomes are flattened to strings such as "accepted, r1 name" for comparison.
 * A randomized run at the end ties the roles together by sending encoded host changes to a mirror
 * and reloading the saved file after each step.
 */
#include <support/literals.hpp>
#include <support/profiles.hpp>

#include <tavro_input/store/profile_store.hpp>

#include <random>

namespace tavro_input {
namespace {

/// A profile named `name`, for the first of `keys` and with the others as aliases, edited in `year`.
Profile edit(const std::string& name, std::vector<std::string> keys, int year = 2024) {
    // Needs at least one key, since front() of an empty vector is undefined. The year is not
    // padded or checked, which lets a test build a malformed date from 20255.
    return {.app_key = keys.front(),
            .aliases = std::vector(keys.begin() + 1, keys.end()),
            .name = name,
            .updated_at = interpolate("{}-01-01T00:00:00Z", year)};
}

std::string names(const std::vector<Profile>& profiles) {
    std::string all;
    for (const Profile& profile : profiles) all += (all.empty() ? "" : " ") + profile.name;
    return all;
}

// Reads as "r2 name" or "r2 deleted key". From current(), "deleted" means that neither a user
// profile nor a preset holds exactly that key, even if resolve() would fall back to the one for
// other apps.
std::string brief(const ProfileChangedMessage& message) {
    return interpolate(
        "r{} {}", message.revision, message.profile ? message.profile->name : "deleted " + message.deleted.value());
}

// The message inside an outcome tells what holds for the app key after the call, so a refused
// upsert shows the profile that stayed in force, not the one offered.
std::string brief(const UpsertOutcome& outcome) {
    EXPECT_EQ(outcome.revision, outcome.message.revision);
    return interpolate("{}{}, {}{}", wire_name(outcome.result), outcome.changed ? " and changed" : "",
                       brief(outcome.message), outcome.reason ? ": " + *outcome.reason : "");
}

// Also checks that a snapshot is asked for exactly when the deletion uncovers a preset.
std::string brief(const DeleteOutcome& outcome) {
    EXPECT_EQ(outcome.revision, outcome.message.revision);
    EXPECT_EQ(outcome.send_snapshot, outcome.revealed_preset.has_value());
    return interpolate("{}, {}, reveals {}", outcome.removed ? "removed" : "kept", brief(outcome.message),
                       outcome.revealed_preset.value_or("nothing"));
}

TEST(Store, KeepsTheNewerProfile) {
    ProfileStore store;
    EXPECT_EQ(brief(store.upsert(edit("\"1\"", {"a"}))), R"(accepted and changed, r1 "1")");
    // Sending the same profile again is accepted but changes nothing, so the revision stays at 1.
    EXPECT_EQ(brief(store.upsert(edit("\"1\"", {"a"}))), R"(accepted, r1 "1")");
    // The alias "A" meets the stored "a" without regard to case, and an equal time is not enough
    // to replace it. The message speaks of "b", the offered app key, which nothing holds.
    EXPECT_EQ(brief(store.upsert(edit("2", {"b", "A"}))),
              R"(stale, r1 deleted b: the host's profile "\"1\"" (2024-01-01T00:00:00Z) is as new or newer)");
    EXPECT_EQ(
        brief(store.upsert(edit("2", {"a"}, 20255))),
        R"(invalid, r1 "1": invalid profile: updatedAt: updatedAt "20255-01-01T00:00:00Z" is not an RFC 3339 date-time)");
    EXPECT_EQ(brief(store.upsert(edit("2", {"a"}, 2025))), "accepted and changed, r2 2");
}

TEST(Store, PutsAProfileInThePlaceOfTheFirstItReplaces) {
    ProfileStore store;
    // Four upserts bring the revision to 4. Only "d" is dated 2026, so an edit from 2025 that
    // touches "b" and "d" fails because of "d" alone.
    for (const char* app : {"a", "b", "c", "d"}) store.upsert(edit(app, {app}, *app == 'd' ? 2026 : 2024));
    EXPECT_EQ(store.upsert(edit("new", {"d", "b"}, 2025)).result, UpsertResult::Stale);
    EXPECT_EQ(brief(store.upsert(edit("new", {"d", "b"}, 2027))), "accepted and changed, r5 new");
    // The new profile names "d" first but lands where "b" stood, since the place comes from the
    // store's order and not from the order of keys.
    EXPECT_EQ(names(store.user_profiles()), "a new c");
}

TEST(Store, ComparesResentProfilesAsJsonValues) {
    ProfileStore store;
    // The resent profiles share one time, so the result depends on equality alone: an equal value
    // is accepted and a different one is stale. The first row fills the store, and the others are
    // compared with it.
    const auto resend = [&](std::string_view x) {
        return wire_name(store.upsert(profile_with(interpolate(R"("x":{})", x))).result);
    };
    // Zero and negative zero are equal, but 1 and 1.0 are not. Text that looks like a number
    // inside a string is compared as text, so "-0.0" there makes a difference.
    expect_rows(
        resend,
        {
            {R"([1,0.0,0.05,",0.0,"])", "accepted"},
            {R"([1,-0.0,0.05,",0.0,"])", "accepted"},
            {R"([1.0,0.0,0.05,",0.0,"])", "stale"},
            {R"([1,0.0,-0.05,",0.0,"])", "stale"},
            {R"([1,0.0,0.05,",-0.0,"])", "stale"},
        });
}

TEST(Store, LiesOverItsPresets) {
    ProfileStore store;
    EXPECT_EQ(brief(store.current("Krita.exe")), "r0 Krita");
    // current() looks for the exact key and echoes the caller's text, spaces included, while
    // resolve() goes on to the profile for other apps.
    EXPECT_EQ(brief(store.current(" Other ")), "r0 deleted  Other ");
    EXPECT_EQ(store.resolve("other").value().name, "All other apps");
    // One overlapping alias is enough for a preset to block an older edit, even though no preset
    // holds the app key "x".
    EXPECT_EQ(brief(store.upsert(edit("mine", {"x", "org.krita"}, 2000))),
              R"(stale, r0 deleted x: not newer than the preset "krita"; the preset keeps applying)");
    EXPECT_EQ(brief(store.upsert(edit("any", {" * "}, 2000))),
              R"(stale, r0 All other apps: not newer than the preset "default"; the preset keeps applying)");

    store.upsert(edit("mine", {"x", "org.krita"}));
    store.upsert(edit("any", {"*", "other"}));
    // A user profile hides a preset key by key: org.krita now gives "mine", while krita.exe still
    // reaches the preset.
    EXPECT_EQ(store.resolve("org.krita").value().name, "mine");
    EXPECT_EQ(store.resolve("krita.exe").value().name, "Krita");
    EXPECT_EQ(store.resolve("").value().name, "any");

    // "other" is an alias of the profile for every other app. Such aliases hold no key, so there
    // is nothing to delete and the revision stays at 2.
    EXPECT_EQ(brief(store.delete_("other")), "kept, r2 deleted other, reveals nothing");
    // Deleting by an alias removes the whole profile, and the message carries the preset that
    // applies again.
    EXPECT_EQ(brief(store.delete_("ORG.krita")), "removed, r3 Krita, reveals krita");
    EXPECT_EQ(brief(store.delete_("org.krita")), "kept, r3 Krita, reveals nothing");
    EXPECT_EQ(brief(store.delete_("*")), "removed, r4 All other apps, reveals default");
    EXPECT_EQ(ProfileStore(PresetLibrary::from_profiles({})).resolve("a"), std::nullopt);
}

TEST(Store, ImportsOnlyWhatIsMissing) {
    ProfileStore store;
    store.upsert(edit("a", {"a"}));
    // Age does not help against a user profile: "a2" is skipped although it is from 2030, and "b2"
    // because "b" came earlier in the same list. "old" fails for being older than a preset. Each
    // profile taken raises the revision by one.
    const auto changes = store.import_if_missing(
        {edit("a2", {"a"}, 2030), edit("old", {"org.krita"}, 1999), edit("b", {"b"}), edit("b2", {"b"}, 2030),
         edit("c", {"c"})});
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_EQ(brief(changes[0]) + ", " + brief(changes[1]), "r2 b, r3 c");
}

TEST(Store, SendsEachPresetThatIsNotWhollyCovered) {
    ProfileStore store(PresetLibrary::from_profiles(
        {edit("P", {"a", "b"}), edit("Q", {"c", "d"}), edit("keyless", {""}), edit("star", {"*"})}));
    store.import_if_missing({edit("a", {"a", "*"}, 2025), edit("bc", {"B", "c"}, 2025)});
    // User profiles come first, then the presets with something left uncovered. "P" is left out
    // because two profiles together cover "a" and "b". "Q" still has "d", "keyless" has no key
    // that could be covered, and the alias "*" does not cover "star".
    EXPECT_EQ(names(store.snapshot().profiles), "a bc Q keyless star");
    store.upsert(edit("any", {"*", "d"}, 2025));
    // "any" has "*" as its app key and so covers "star", but its alias "d" counts for nothing and
    // "Q" is still sent.
    EXPECT_EQ(names(store.snapshot().profiles), "a bc any Q keyless");
}

TEST(Mirror, FollowsTheHostWithoutJudgingByTime) {
    ProfileStore mirror;
    // The entry with the blank app key is dropped, and the rest of the snapshot is applied.
    mirror.apply_snapshot(
        {7, 10, {edit("a", {"a"}), edit("b", {"b"}), edit("bad", {" "}), edit("c", {"c"}), edit("d", {"d"})}});
    // Refused in turn: a revision below the mirror's 10, a message with neither a profile nor a
    // deletion, and one with an invalid profile. The last does not fall back to its deletion of
    // "a".
    EXPECT_FALSE(mirror.apply_changed({9, {}, "a"}));
    EXPECT_FALSE(mirror.apply_changed({11}));
    EXPECT_FALSE(mirror.apply_changed({11, edit("bad", {" "}), "a"}));
    // An equal revision is accepted, and the profile from 1999 replaces two newer ones. When a
    // message has both a profile and a deletion the profile counts, so "a" remains.
    EXPECT_TRUE(mirror.apply_changed({10, edit("older", {"d", "b"}, 1999), "a"}));
    EXPECT_EQ(names(mirror.user_profiles()), "a older c");

    // Deleting an unknown app still moves the mirror to the message's revision, which keeps it
    // level with the host.
    EXPECT_TRUE(mirror.apply_changed({12, {}, "nobody"}));
    EXPECT_EQ(mirror.revision(), 12U);
    // A snapshot replaces the whole state and may take the revision back, here from 12 to 3, where
    // a change message would be refused.
    mirror.apply_snapshot({.revision = 3});
    EXPECT_EQ(brief(mirror.current("a")), "r3 deleted a");
}

TEST(StoreFile, IsPrettyWithSortedMembers) {
    ProfileStore store;
    // A number in a known field is written in its shortest form, 2.0 as 2, while the unknown
    // member "b" keeps its 1.0.
    store.upsert(profile_with(R"("fallbacks":{"zoomStep":2.0},"b":1.0)"));
    EXPECT_EQ(store.save_json(), R"({
  "profiles": [
    {
      "appKey": "a",
      "b": 1.0,
      "fallbacks": {
        "zoomStep": 2
      },
      "groups": [],
      "name": "A",
      "schema": 1,
      "updatedAt": "2024-01-01T00:00:00Z"
    }
  ],
  "revision": 1,
  "schema": 1
})");
}

TEST(StoreFile, LoadsWhatItCanOrChangesNothing) {
    ProfileStore store;
    const auto load = [&](std::string_view text) {
        const std::string report = shown(store.load_json(text));
        return report + " / " + names(store.user_profiles());
    };
    // The rows share one store, so their order matters. The first leaves "A" behind, the failed
    // loads must not disturb it, and the last succeeds with no profiles and therefore empties the
    // store. A bare array has no revision and loads as 0.
    expect_rows(
        load,
        {
            {"[" + profile_text() + ",{}," + profile_text(R"("appKey":"B","aliases":["A"])") + "," +
                 profile_text(R"("appKey":" ")") + "]",
             R"({"loaded":1,"revision":0,"skipped":["profiles[1]: missing field `schema`","profiles[2]: \"B\" duplicates an earlier profile",)"
             R"("profiles[3]: invalid profile: appKey: appKey is empty"]} / A)"},
            {"[", "invalid JSON: EOF while parsing a list at line 1 column 2 / A"},
            {"null", "invalid JSON: profiles file: invalid type: null, expected an object / A"},
            {R"({"revision":-1})", "invalid JSON: profiles file: invalid value: integer `-1`, expected u64 / A"},
            {R"({"schema":7,"revision":5})", R"({"loaded":0,"revision":5,"skipped":[]} / )"},
        });
}

TEST(Store, RefusesAProfileTooDeepToReadBack) {
    // The profile object adds one level, so 124 arrays reach the limit of 125 and 125 arrays
    // exceed it.
    const Profile deepest = profile_with(R"("x":)" + nested_arrays(124));
    const Profile too_deep = profile_with(R"("appKey":"b","x":)" + nested_arrays(125));
    ProfileStore store;
    EXPECT_TRUE(store.upsert(deepest).changed);
    EXPECT_EQ(brief(store.upsert(too_deep)), "invalid, r1 deleted b: invalid profile: nested deeper than 125 levels");
    EXPECT_TRUE(store.import_if_missing({too_deep}).empty());
    EXPECT_TRUE(decode_profiles_snapshot(encode_profiles_snapshot(store.snapshot())));
    EXPECT_EQ(store.load_json(store.save_json()).value().loaded, 1U);

    // The other ways in keep the same limit: a file or snapshot skips the entry, while a change
    // message is refused as a whole.
    EXPECT_EQ(shown(store.load_json("[" + encode_profile(too_deep) + "]").value().skipped),
              R"(["profiles[0]: invalid profile: nested deeper than 125 levels"])");
    EXPECT_FALSE(store.apply_changed({1, too_deep}));
    store.apply_snapshot({.profiles = {too_deep, deepest}});
    EXPECT_EQ(store.user_profiles().size(), 1U);
}

TEST(Store, RefusesAProfileWhoseExtraNamesAMemberOfItsOwn) {
    const Profile plain = profile_with(
        R"("groups":[{"keys":[{"action":{"type":"shortcut","shortcut":{"key":{"char":"z"}}}}]}])");
    // Puts the clashing member at one level per row and uses a fresh store, so a refusal reports
    // revision 0.
    const auto upserted = [&](std::string_view place) {
        Profile profile = plain;
        QuickKey& key = profile.groups[0].keys[0];
        if (place == "profile") profile.extra = R"({"appKey":"other.app","updatedAt":5})";
        if (place == "key") key.extra = R"({"later":1,"name":"K"})";
        if (place == "shortcut") key.action.shortcut->extra = R"({"hosts":{}})";
        if (place == "nowhere") key.extra = R"({"later":1})";
        ProfileStore store(PresetLibrary::from_profiles({}));
        return brief(store.upsert(profile));
    };
    const std::string refused = "invalid, r0 deleted a: invalid profile: ";
    // The path in the reason leads to the clashing member. "hosts" clashes although the shortcut
    // does not set it, because the name belongs to the type. With two clashes, as in the first
    // row, one is reported.
    expect_rows(
        upserted,
        {
            {"profile", refused + "appKey: extra holds a member of that name"},
            {"key", refused + "groups[0].keys[0].name: extra holds a member of that name"},
            {"shortcut", refused + "groups[0].keys[0].action.shortcut.hosts: extra holds a member of that name"},
            {"nowhere", "accepted and changed, r1 A"},
        });

    Profile shadowed = plain;
    shadowed.extra = R"({"updatedAt":5})";
    ProfileStore store;
    EXPECT_TRUE(store.import_if_missing({shadowed}).empty());
    EXPECT_FALSE(store.apply_changed({1, shadowed}));
    store.apply_snapshot({.profiles = {shadowed, plain}});
    // Only "plain" came through the snapshot, so the saved file gives back one profile.
    EXPECT_EQ(store.load_json(store.save_json()).value().loaded, 1U);
}

TEST(Store, KeepsItsRevisionFromWrapping) {
    ProfileStore store;
    // This is the largest 64-bit value. Edits still take effect there and the number stays put,
    // which a mirror can follow because it accepts an equal revision.
    ASSERT_TRUE(store.load_json(R"({"revision":18446744073709551615})"));
    EXPECT_EQ(brief(store.upsert(edit("a", {"a"}))), "accepted and changed, r18446744073709551615 a");
    EXPECT_EQ(brief(store.delete_("a")), "removed, r18446744073709551615 deleted a, reveals nothing");
}

TEST(Store, TakesNoNewProfileThatNothingCouldDelete) {
    // A path that ends in a separator has an empty last component, so no lookup could reach this
    // profile.
    const Profile keyless = edit("keyless", {R"(C:\Apps\)"});
    ProfileStore store;
    EXPECT_EQ(
        brief(store.upsert(keyless)), R"(invalid, r0 deleted C:\Apps\: invalid profile: appKey: appKey is empty)");
    EXPECT_TRUE(store.import_if_missing({keyless}).empty());
    // One usable alias is enough: the profile can be found and deleted through "a".
    EXPECT_TRUE(store.upsert(edit("aliased", {R"(C:\Apps\)", "a"})).changed);

    // Loading and mirroring keep such a profile, unlike one whose app key is blank text, so what a
    // file or host already holds is not dropped.
    EXPECT_EQ(store.load_json("[" + encode_profile(keyless) + "]").value().loaded, 1U);
    EXPECT_TRUE(store.apply_changed({0, keyless}));
}

TEST(Store, WeighsEveryProfileThatANewOneOverlaps) {
    ProfileStore store;
    // Dates are mixed on purpose: 2025 beats "a" and "c" but loses to "b" and "d".
    for (const auto& [app, year] : {std::pair{"a", 2024}, {"b", 2026}, {"c", 2024}, {"d", 2027}}) {
        store.upsert(edit(app, {app}, year));
    }
    // Of the two newer profiles the reason names "b", the first in the store, although "d" comes
    // earlier in the offered keys.
    EXPECT_EQ(brief(store.upsert(edit("new", {"c", "d", "b"}, 2025))),
              R"(stale, r4 c: the host's profile "b" (2026-01-01T00:00:00Z) is as new or newer)");
    EXPECT_EQ(brief(store.upsert(edit("new", {"C", "d", "b"}, 2028))), "accepted and changed, r5 new");
    EXPECT_EQ(names(store.user_profiles()), "a new");
    // The match on the alias "b" takes the whole profile away, which frees "c" and "d" as well.
    // Later profiles for "e" and "b" go to the end.
    EXPECT_EQ(brief(store.delete_("B")), "removed, r6 deleted B, reveals nothing");
    store.upsert(edit("e", {"e"}));
    store.upsert(edit("b", {"b"}));
    EXPECT_EQ(names(store.user_profiles()), "a e b");
    EXPECT_EQ(brief(store.current("D")), "r8 deleted D");
}

TEST(Store, KeepsEveryOtherAppApartFromAnAppNamedStar) {
    ProfileStore store;
    // A path ending in "*" is reduced to an ordinary key of that name, distinct from the bare "*"
    // that stands for every other app.
    EXPECT_EQ(brief(store.upsert(edit("named", {"app", R"(C:\Tools\*)"}))), "accepted and changed, r1 named");
    EXPECT_EQ(brief(store.current("*")), "r1 All other apps");
    EXPECT_EQ(brief(store.current(R"(D:\*)")), "r1 named");
    EXPECT_EQ(store.resolve("elsewhere").value().name, "All other apps");
    // Accepted beside "named" although both list "app", because the aliases of a profile for every
    // other app hold no key.
    EXPECT_EQ(brief(store.upsert(edit("any", {" * ", "app"}, 2025))), "accepted and changed, r2 any");
    EXPECT_EQ(brief(store.current("*")), "r2 any");
    EXPECT_EQ(store.resolve("app").value().name, "named");
    EXPECT_EQ(brief(store.delete_(R"(C:\*)")), R"(removed, r3 deleted C:\*, reveals nothing)");
    // With "named" gone, "app" reaches "any" through the fallback and not through its alias.
    EXPECT_EQ(store.resolve("app").value().name, "any");
    EXPECT_EQ(brief(store.delete_("*")), "removed, r4 All other apps, reveals default");

    // "s2" and "w2" lose to "s" over the fallback, while "w" has the ordinary star key and fits
    // beside it. The skipped "w2" does not claim "x", so "k" can take it. "k" covers org.krita but
    // not krita.exe, which leaves room for "k2".
    const auto imported = store.import_if_missing(
        {edit("s", {"*"}, 2025), edit("s2", {" * "}, 2025), edit("w", {R"(C:\*)"}, 2025), edit("w2", {"*", "x"}, 2025),
         edit("k", {"x", "org.krita"}, 2025), edit("k2", {"krita.exe"})});
    std::string changes;
    for (const ProfileChangedMessage& change : imported) changes += brief(change) + ", ";
    EXPECT_EQ(changes, "r5 s, r6 w, r7 k, r8 k2, ");
}

TEST(Mirror, AnswersByTheFirstOfProfilesThatOverlap) {
    ProfileStore mirror;
    // A snapshot is taken as sent, so a mirror can hold profiles that share keys. The earliest one
    // holding a key answers for it, whatever the dates say: "p" wins "y" over the newer "q".
    mirror.apply_snapshot(
        {1,
         5,
         {edit("p", {"x", "y"}), edit("q", {"y"}, 2030), edit("r", {"Y", "z"}), edit("s", {"*"}),
          edit("t", {" * ", "v"}), edit("u", {"w", R"(C:\*)"})}});
    EXPECT_EQ(brief(mirror.current("y")), "r5 p");
    EXPECT_EQ(brief(mirror.current("z")), "r5 r");
    EXPECT_EQ(brief(mirror.current("*")), "r5 s");
    EXPECT_EQ(brief(mirror.current("v")), "r5 deleted v");
    EXPECT_EQ(brief(mirror.current(R"(E:\*)")), "r5 u");
    EXPECT_EQ(mirror.resolve("v").value().name, "s");

    // The resent "r" equals a stored profile and is accepted, yet the message names "p", which
    // comes first for the key "Y".
    EXPECT_EQ(brief(mirror.upsert(edit("r", {"Y", "z"}))), "accepted, r5 p");
    EXPECT_EQ(brief(mirror.upsert(edit("n", {"z", "y"}, 2029))),
              R"(stale, r5 r: the host's profile "q" (2030-01-01T00:00:00Z) is as new or newer)");

    // The profile replaces "r" through "z" and "u" through "w", and takes the earlier place.
    EXPECT_TRUE(mirror.apply_changed({6, edit("n", {"z", "w"})}));
    EXPECT_EQ(names(mirror.user_profiles()), "p q n s t");
    // A deletion removes each profile that holds the key, here "p" and "q", as the one for "*"
    // below removes both "s" and "t".
    EXPECT_TRUE(mirror.apply_changed({7, {}, "Y"}));
    EXPECT_EQ(names(mirror.user_profiles()), "n s t");
    EXPECT_EQ(brief(mirror.delete_(" * ")), "removed, r8 All other apps, reveals default");
    EXPECT_EQ(names(mirror.user_profiles()), "n");
}

/// A host under random edits, and a mirror that gets only what the host broadcasts, encoded.
class RandomSync {
public:
    // The first snapshot gives the mirror the host's starting state, since later messages carry
    // only changes.
    explicit RandomSync(unsigned seed) : random_(seed) { send_snapshot(); }

    void step() {
        if (const auto choice = random_() % 4; choice == 0) {
            // The change goes out before the snapshot. Both carry the same revision, which the
            // mirror accepts.
            const DeleteOutcome outcome = host.delete_(any_key());
            if (outcome.removed) send(outcome.message);
            if (outcome.send_snapshot) send_snapshot();
        } else if (choice == 1) {
            for (const auto& change : host.import_if_missing({any_profile(), any_profile()})) send(change);
        } else if (const UpsertOutcome outcome = host.upsert(any_profile()); outcome.changed) {
            send(outcome.message);
        }
    }

    ProfileStore host;
    ProfileStore mirror;

private:
    std::string any_key() {
        // Chosen to collide: "a" and "A " are one key, some belong to presets, "*" and "C:\*"
        // differ, and "C:\" and " " give no usable key.
        constexpr std::array keys{
            "a", "A ", "b", "c", "*", "org.krita", "C:/Krita.exe", "photo.exe", "C:\\", "C:\\*", " "};
        return keys[random_() % keys.size()];
    }

    Profile any_profile() {
        Profile profile = edit(any_key(), {any_key(), any_key()}, 1998 + static_cast<int>(random_() % 30));
        // Keeps no alias or one, and the years run from 1998 to 2027, which falls on both sides of
        // the presets' time.
        profile.aliases->resize(random_() % 2);
        // With the profile object on top, 123 to 125 arrays make 124 to 126 levels, so some
        // profiles exceed the limit and must be refused.
        if (random_() % 4 == 0) profile.extra = R"({"x":)" + nested_arrays(123 + random_() % 3) + "}";
        // The round trip gives the profile the form that decoding yields, so it can be compared
        // exactly with mirrored and reloaded copies.
        return decode_profile(encode_profile(profile)).value();
    }

    void send(const ProfileChangedMessage& change) {
        // The mirror must accept each broadcast; a refusal would mean the host had sent an old
        // revision or a profile it should not have kept.
        EXPECT_TRUE(mirror.apply_changed(decode_profile_changed(encode_profile_changed(change)).value()));
    }
    void send_snapshot() {
        mirror.apply_snapshot(decode_profiles_snapshot(encode_profiles_snapshot(host.snapshot())).value());
    }

    std::mt19937 random_;
};

TEST(Store, NeverLosesAProfileOnTheWayToItsFileOrItsMirror) {
    for (unsigned seed = 0; seed < 10; ++seed) {
        RandomSync sync(seed);
        for (int step = 0; step < 60; ++step) {
            SCOPED_TRACE(interpolate("seed {}, step {}", seed, step));
            sync.step();
            const std::vector<Profile> users = sync.host.user_profiles();
            const std::vector<Profile> mirrored = sync.mirror.user_profiles();
            ASSERT_EQ(sync.mirror.revision(), sync.host.revision());
            // Counts copies instead of comparing lists, since snapshots also carry presets and the
            // mirror may hold more than the host's user profiles.
            for (const Profile& user : users) ASSERT_EQ(std::ranges::count(mirrored, user), 1);

            ProfileStore restarted;
            ASSERT_EQ(restarted.load_json(sync.host.save_json()).value().revision, sync.host.revision());
            // A reload must restore the same profiles in the same order, because order decides
            // where a replacement lands.
            ASSERT_TRUE(restarted.user_profiles() == users);
        }
    }
}

}  // namespace
}  // namespace tavro_input
