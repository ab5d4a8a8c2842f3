"""Proves that a binding can be made from the exported description alone.

Usage: binding_test.py <the shared library>
"""

import collections
import contextlib
import ctypes
import functools
import random
import re
import sys
import unittest

from binding import SCALARS, Binding, DeclaredError, UnexpectedFailure, split

binding = Binding(sys.argv[1])
call = binding.call
dice = random.Random(1)


@functools.cache
def any_object(name):
    """The first constructor of the object that needs no arguments."""
    return next(
        call(symbol)
        for symbol, item in binding.operations.items()
        if item["kind"] == "constructor" and item["object"] == name and not item["arguments"]
    )


def any_value(type_):
    kind, inner = split(type_)
    if kind in SCALARS:
        return dice.choice([0, 1] if kind == "bool" else [0, 1, 8, 40])
    if kind == "string":
        return dice.choice(["", "a", "É", "*", "{}", "[]", "tab", "krita.exe", "version", "2024-01-01T00:00:00Z"])
    if kind == "optional":
        return dice.choice([None, any_value(inner)])
    if kind == "sequence":
        return [any_value(inner) for _ in range(dice.randrange(3))]
    if kind == "map":
        return {any_value("string"): any_value(inner) for _ in range(dice.randrange(3))}
    if kind == "record":
        return {field["name"]: any_value(field["type"]) for field in binding.types[inner]["fields"]}
    if kind == "enum":
        return dice.choice(binding.types[inner]["variants"])["name"]
    return any_object(inner)


def any_arguments(symbol):
    return [any_value(parameter["type"]) for parameter in binding.parameters(symbol)]


class Description(unittest.TestCase):
    def test_is_complete(self):
        self.assertEqual(
            collections.Counter(item["kind"] for item in binding.items),
            dict(namespace=1, function=145, method=43, constructor=9, object=7, record=43, enum=27, error=1),
        )
        self.assertEqual([item["name"] for item in binding.items if not item.get("doc")], ["tavro_input"])
        self.assertEqual(binding.library.abi_tavro_input_contract_version(), 30)

    def test_spells_out_an_operation(self):
        self.assertEqual(
            binding.texts["BIND_TAVRO_INPUT_FUNC_DECODE_PENCIL_PACKET"].decode(),
            '{"kind":"function","module":"tavro_input::pencil","name":"decode_pencil_packet","async":false,'
            '"arguments":['
            '{"name":"bytes","type":{"sequence":"u8"},"byRef":true},{"name":"pen_v2","type":"bool","byRef":false}],'
            '"returns":{"result":{"sequence":{"record":"PencilSample"}},"error":"StreamInputError"},'
            '"doc":"Reads a packet; cancel needs pen_v2."}',
        )

    def test_has_one_default(self):
        fields = [(name, field) for name, item in binding.types.items() for field in item.get("fields", [])]
        defaults = [(name, field["name"], field["default"]) for name, field in fields if "default" in field]
        self.assertEqual(defaults, [("ProfileGestures", "pan", None)])

    def test_gives_every_checksum(self):
        for symbol in binding.operations:
            fnv = 0xCBF29CE484222325
            for byte in binding.texts[f"BIND_TAVRO_INPUT_{symbol.upper()}"]:
                fnv = (fnv ^ byte) * 0x100000001B3 % 2**64
            entry = binding.library[f"bind_tavro_input_checksum_{symbol}"]
            entry.restype = ctypes.c_uint16
            self.assertEqual(entry(), (fnv ^ fnv >> 16 ^ fnv >> 32 ^ fnv >> 48) & 0xFFFF, symbol)


class EveryOperation(unittest.TestCase):
    def test_takes_and_gives_what_is_described(self):
        for symbol in binding.operations:
            for _ in range(20):
                with self.subTest(symbol), contextlib.suppress(DeclaredError):
                    call(symbol, *any_arguments(symbol))

    def test_names_an_argument_that_does_not_lift(self):
        for symbol in binding.operations:
            for position, parameter in enumerate(binding.parameters(symbol)):
                kind = split(parameter["type"])[0]
                if kind in ("string", "object", *SCALARS) and kind != "bool":
                    continue
                values = any_arguments(symbol)
                values[position] = 2 if kind == "bool" else binding.lower(parameter["type"], values[position]) + b"!"
                expected = re.escape(f"Failed to convert arg '{parameter['name']}':\n") + "(junk data|unexpected byte)"
                with self.subTest(symbol), self.assertRaisesRegex(UnexpectedFailure, expected):
                    call(symbol, *values)

    def test_decoders_read_what_encoders_wrote(self):
        """Random text seldom gets past a decoder; this reaches its result."""
        for decoder in (symbol for symbol in binding.operations if symbol.startswith("func_decode_")):
            encoder, decoded = decoder.replace("decode", "encode"), 0
            for _ in range(200):
                value, *flags = any_arguments(encoder)
                with contextlib.suppress(DeclaredError):
                    encoded = call(encoder, value, *flags)
                    self.assertIsNotNone(call(decoder, encoded, *flags))
                    decoded += 1
            self.assertGreater(decoded, 0, decoder)


class Conversation(unittest.TestCase):
    def new(self, object_name):
        handle = call(f"constructor_{object_name.lower()}_new")
        self.addCleanup(binding.free, object_name, handle)
        return lambda method, *values: call(f"method_{object_name.lower()}_{method}", handle, *values)

    def test_edit_a_preset_press_its_key_and_pinch(self):
        store, latch, router = self.new("ProfileStore"), self.new("LatchState"), self.new("TwoFingerRouter")

        profile = store("resolve", r"C:\Apps\Krita.exe")
        profile["name"] = "Mine"
        self.assertEqual(store("upsert", profile)["result"], "Stale")
        profile["updated_at"] = call("func_profile_timestamp_after", profile["updated_at"], None)
        outcome = store("upsert", profile)
        self.assertEqual(outcome["message"], dict(revision=1, profile=profile, deleted=None))
        with self.assertRaises(DeclaredError) as refusal:
            store("load_json", "?")
        self.assertEqual(refusal.exception.args[0], ("InvalidJson", {"detail": "expected value at line 1 column 1"}))

        transform = profile["groups"][0]["keys"][5]["action"]["shortcut"]
        old_host = call("func_host_capabilities", [])
        routed = latch("route_key", transform["key"], "Down", False, transform["modifiers"], "Windows", old_host)
        self.assertEqual(routed["messages"], [("Key", {"packet": dict(is_down=True, hid_usage=23, modifiers=2)})])
        self.assertEqual(latch("release_all")["key_packets"], [dict(is_down=False, hid_usage=23, modifiers=0)])

        pinch = call("func_decode_gesture", '{"kind":"twoFinger","phase":"began","scale":0.25,"dx":5}')
        gestures = profile["gestures"]
        zoom, drag = router("handle", pinch, gestures["delivery"], gestures["pan"], profile["fallbacks"], 2.0, "Mac")
        self.assertEqual((zoom[1]["kind"], zoom[1]["message"]["key"]["character"]), ("ZoomIn", "="))
        self.assertEqual(drag, ("PanDrag", dict(via="MiddleDrag", dx=10, dy=0, phase="Began")))
        self.assertEqual(router("finish", "Ended"), [("PanDrag", dict(via="MiddleDrag", dx=0, dy=0, phase="Ended"))])


unittest.main(argv=sys.argv[:1])
