/*
 * Publishes the wire format: reading, writing and checking the messages that tablet and host
 * exchange, plus the Pencil packets, under tavro_input::wire and tavro_input::pencil. Most
 * messages are JSON text with a matching decode and encode function, while key packets and Pencil
 * packets are raw bytes. A receiver first maps the type byte to a TeskMessageType, then calls the
 * decoder for that type with the body. The decoders differ in how strict they are: some validate,
 * some drop bad entries of a list and keep the rest. All functions are stateless.
 */
#include <tavro_input/boundary/export.hpp>
#include <tavro_input/wire/gesture.hpp>
#include <tavro_input/wire/host_info.hpp>
#include <tavro_input/wire/key_messages.hpp>
#include <tavro_input/wire/message_types.hpp>
#include <tavro_input/wire/notices.hpp>
#include <tavro_input/wire/pencil.hpp>
#include <tavro_input/wire/profile_messages.hpp>

namespace tavro_input::boundary {

namespace wire_module {
constexpr std::string_view module_path = "tavro_input::wire";

// Has two numberings: as an argument it crosses as its position from 1, while the type byte on the
// wire comes only from tesk_message_type_code. Do not use one for the other.
TAVRO_EXPORT_ENUM(TeskMessageType, TESKMESSAGETYPE);
TAVRO_EXPORT_FUNCTION(tesk_message_type_code, TESK_MESSAGE_TYPE_CODE, "The type byte of a message.", message_type);
// An unknown byte gives no value instead of a failure, so a receiver can skip messages of types
// that it does not know.
TAVRO_EXPORT_FUNCTION(tesk_message_type_from_code, TESK_MESSAGE_TYPE_FROM_CODE,
                      "The message with this type byte, if known.", code);
TAVRO_EXPORT_FUNCTION(capability_names, CAPABILITY_NAMES, "Every capability name that this version knows.");
TAVRO_EXPORT_FUNCTION(notice_codes, NOTICE_CODES, "Every notice code that this version knows.");

TAVRO_EXPORT_ENUM(KeyPhase, KEYPHASE);
TAVRO_EXPORT_RECORD(TextMessage, TEXTMESSAGE);
TAVRO_EXPORT_RECORD(KeyShortcutMessage, KEYSHORTCUTMESSAGE);
TAVRO_EXPORT_RECORD(KeyPacket, KEYPACKET);
TAVRO_EXPORT_FUNCTION(decode_text, DECODE_TEXT, "Reads a text message.", json);
TAVRO_EXPORT_FUNCTION(encode_text, ENCODE_TEXT, "Writes a text message.", message);
// Unlike decode_text, this also applies the checks of validate_key_shortcut, so a message that
// reads well can still fail.
TAVRO_EXPORT_FUNCTION(decode_key_shortcut, DECODE_KEY_SHORTCUT, "Reads a keyShortcut message and validates it.", json);
TAVRO_EXPORT_FUNCTION(encode_key_shortcut, ENCODE_KEY_SHORTCUT, "Writes a keyShortcut message.", message);
// For messages that were built in code and so never passed through decode_key_shortcut.
TAVRO_EXPORT_FUNCTION(validate_key_shortcut, VALIDATE_KEY_SHORTCUT,
                      "Fails unless the modifiers are literal and the key is sound and known.", message);
// The size is fixed and the form is binary, so this takes bytes where its neighbours take JSON.
TAVRO_EXPORT_FUNCTION(decode_key_packet, DECODE_KEY_PACKET, "Reads the four bytes of a key packet.", bytes);
TAVRO_EXPORT_FUNCTION(encode_key_packet, ENCODE_KEY_PACKET, "Writes the four bytes of a key packet.", packet);

TAVRO_EXPORT_ENUM(GestureKind, GESTUREKIND);
TAVRO_EXPORT_ENUM(GesturePhase, GESTUREPHASE);
TAVRO_EXPORT_ENUM(GestureAction, GESTUREACTION);
TAVRO_EXPORT_RECORD(GestureMessage, GESTUREMESSAGE);
TAVRO_EXPORT_FUNCTION(decode_gesture, DECODE_GESTURE, "Reads a gesture message and validates it.", json);
TAVRO_EXPORT_FUNCTION(encode_gesture, ENCODE_GESTURE, "Writes a gesture message.", message);
// Which members are required depends on the kind, so changing the kind of an existing message
// calls for a new check.
TAVRO_EXPORT_FUNCTION(validate_gesture, VALIDATE_GESTURE, "Fails unless it has what its kind needs, within range.",
                      message);

// The types from here to LayoutInfoMessage describe the host's state, and each has its own pair of
// decode and encode functions below.
TAVRO_EXPORT_RECORD(SourceInfo, SOURCEINFO);
TAVRO_EXPORT_RECORD(FrontAppMessage, FRONTAPPMESSAGE);
TAVRO_EXPORT_RECORD(AppListEntry, APPLISTENTRY);
TAVRO_EXPORT_RECORD(AppListMessage, APPLISTMESSAGE);
TAVRO_EXPORT_RECORD(HostStatsMessage, HOSTSTATSMESSAGE);
TAVRO_EXPORT_RECORD(OpenSetupMessage, OPENSETUPMESSAGE);
TAVRO_EXPORT_RECORD(LayoutInfoMessage, LAYOUTINFOMESSAGE);
TAVRO_EXPORT_FUNCTION(decode_source, DECODE_SOURCE, "Reads the source of a host's state.", json);
TAVRO_EXPORT_FUNCTION(encode_source, ENCODE_SOURCE, "Writes the source of a host's state.", message);
TAVRO_EXPORT_FUNCTION(decode_front_app, DECODE_FRONT_APP, "Reads a frontApp message.", json);
TAVRO_EXPORT_FUNCTION(encode_front_app, ENCODE_FRONT_APP, "Writes a frontApp message.", message);
TAVRO_EXPORT_FUNCTION(decode_app_list, DECODE_APP_LIST, "Reads an appList message.", json);
TAVRO_EXPORT_FUNCTION(encode_app_list, ENCODE_APP_LIST, "Writes an appList message.", message);
TAVRO_EXPORT_FUNCTION(decode_host_stats, DECODE_HOST_STATS, "Reads a hostStats message.", json);
TAVRO_EXPORT_FUNCTION(encode_host_stats, ENCODE_HOST_STATS, "Writes a hostStats message.", message);
TAVRO_EXPORT_FUNCTION(decode_open_setup, DECODE_OPEN_SETUP, "Reads an openSetup message.", json);
TAVRO_EXPORT_FUNCTION(encode_open_setup, ENCODE_OPEN_SETUP, "Writes an openSetup message.", message);
// The message survives a bad label, so a caller must cope with labels that are absent from the
// result.
TAVRO_EXPORT_FUNCTION(decode_layout_info, DECODE_LAYOUT_INFO, "Reads a layoutInfo message, dropping bad labels.", json);
TAVRO_EXPORT_FUNCTION(encode_layout_info, ENCODE_LAYOUT_INFO, "Writes a layoutInfo message.", message);

TAVRO_EXPORT_RECORD(ServerNotice, SERVERNOTICE);
TAVRO_EXPORT_FUNCTION(decode_notice, DECODE_NOTICE, "Reads one notice.", json);
TAVRO_EXPORT_FUNCTION(encode_notice, ENCODE_NOTICE, "Writes one notice.", message);
// One bad notice costs only itself: of three notices with one unreadable, two come back. A single
// notice read by decode_notice has no such leniency.
TAVRO_EXPORT_FUNCTION(decode_server_notices, DECODE_SERVER_NOTICES, "Reads a list of notices, dropping bad ones.",
                      json);
TAVRO_EXPORT_FUNCTION(encode_server_notices, ENCODE_SERVER_NOTICES, "Writes a list of notices.", notices);

// Upsert and delete carry edits, while changed and snapshot carry what a mirror store takes in
// through apply_changed and apply_snapshot.
TAVRO_EXPORT_RECORD(ProfileUpsertMessage, PROFILEUPSERTMESSAGE);
TAVRO_EXPORT_RECORD(ProfileDeleteMessage, PROFILEDELETEMESSAGE);
TAVRO_EXPORT_RECORD(ProfileChangedMessage, PROFILECHANGEDMESSAGE);
TAVRO_EXPORT_RECORD(ProfilesSnapshotMessage, PROFILESSNAPSHOTMESSAGE);
TAVRO_EXPORT_FUNCTION(decode_profile_upsert, DECODE_PROFILE_UPSERT, "Reads a profileUpsert message.", json);
TAVRO_EXPORT_FUNCTION(encode_profile_upsert, ENCODE_PROFILE_UPSERT, "Writes a profileUpsert message.", message);
TAVRO_EXPORT_FUNCTION(decode_profile_delete, DECODE_PROFILE_DELETE, "Reads a profileDelete message.", json);
TAVRO_EXPORT_FUNCTION(encode_profile_delete, ENCODE_PROFILE_DELETE, "Writes a profileDelete message.", message);
TAVRO_EXPORT_FUNCTION(decode_profile_changed, DECODE_PROFILE_CHANGED, "Reads a profileChanged message.", json);
TAVRO_EXPORT_FUNCTION(encode_profile_changed, ENCODE_PROFILE_CHANGED, "Writes a profileChanged message.", message);
// Dropping happens without a failure, so a short list does not prove that the sender had no more
// profiles.
TAVRO_EXPORT_FUNCTION(decode_profiles_snapshot, DECODE_PROFILES_SNAPSHOT,
                      "Reads a profilesSnapshot message, dropping unreadable profiles.", json);
TAVRO_EXPORT_FUNCTION(encode_profiles_snapshot, ENCODE_PROFILES_SNAPSHOT, "Writes a profilesSnapshot message.",
                      message);
// One message type serves both as request and as answer, so test the body with this before giving
// it to decode_profiles_snapshot.
TAVRO_EXPORT_FUNCTION(is_profiles_snapshot_request, IS_PROFILES_SNAPSHOT_REQUEST,
                      "Whether a profilesSnapshot body asks for one.", body);
}  // namespace wire_module

namespace pencil_module {
constexpr std::string_view module_path = "tavro_input::pencil";

// These enumerations are lifted by position as well, so new variants belong at the end to keep the
// numbers of the old ones.
TAVRO_EXPORT_ENUM(PencilPhase, PENCILPHASE);
TAVRO_EXPORT_ENUM(PointerKind, POINTERKIND);
TAVRO_EXPORT_ENUM(StrokeButton, STROKEBUTTON);
TAVRO_EXPORT_RECORD(PencilSample, PENCILSAMPLE);
// The flag must say what both sides agreed on, because it decides whether a cancel phase is
// allowed at all.
TAVRO_EXPORT_FUNCTION(decode_pencil_packet, DECODE_PENCIL_PACKET, "Reads a packet; cancel needs pen_v2.", bytes,
                      pen_v2);
// Longer runs must be split by the caller: 600 samples take three packets, of 255, 255 and 90.
TAVRO_EXPORT_FUNCTION(encode_pencil_packet, ENCODE_PENCIL_PACKET, "Writes up to 255 samples; cancel needs pen_v2.",
                      samples, pen_v2);
}  // namespace pencil_module

}  // namespace tavro_input::boundary
