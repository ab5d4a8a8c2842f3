"""The shared library exports exactly the listed symbols, and brings nothing else into a process.

Usage: exports_test.py <libtavro_input.so or tavro_input.dll> <the objdump for it> <CMake's id of the compiler>
                       [the DLL's tavro_input.def]
"""

import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

LIBRARY, OBJDUMP, COMPILER = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
DEF_FILE = Path(sys.argv[4]) if sys.argv[4:] and sys.argv[4] else None  # CMake passes an empty one off Windows.
IS_DLL = LIBRARY.suffix == ".dll"


def objdump(*options):
    return subprocess.run([OBJDUMP, *options, LIBRARY], check=True, capture_output=True, text=True).stdout


def listed_symbols():
    symbols = ["BIND_TAVRO_INPUT_NAMESPACE", "tavro_input_call", "tavro_input_free", "tavro_input_abi_version"]
    symbols += [f"abi_tavro_input_buffer_{verb}" for verb in ("alloc", "from_bytes", "reserve", "free")]
    symbols += ["abi_tavro_input_contract_version"]
    for form in "u8 i8 u16 i16 u32 i32 u64 i64 f32 f64 buffer void".split():
        symbols += [f"abi_tavro_input_async_{verb}_{form}" for verb in ("poll", "cancel", "complete", "free")]

    for line in Path(__file__).with_name("exports.txt").read_text().splitlines():
        if not line or line.startswith("#"):
            continue
        kind, name = line.lower().split()
        item = f"{kind}_{name.replace('.', '_')}"
        symbols.append(f"bind_tavro_input_{item}".upper())
        if kind in ("func", "method", "constructor"):
            symbols += [f"bind_tavro_input_fn_{item}", f"bind_tavro_input_checksum_{item}"]
        if kind == "object":
            symbols += [f"bind_tavro_input_fn_clone_{name}", f"bind_tavro_input_fn_free_{name}"]
    return symbols


def exported_symbols():
    if IS_DLL:
        names = objdump("-p").partition("[Ordinal/Name Pointer] Table")[2].partition("\n\n")[0]
        return re.findall(r"\] (\w+)$", names, re.MULTILINE)
    rows = re.findall(r"^\w{16} .*", objdump("-T"), re.MULTILINE)
    return [row.split()[-1] for row in rows if "*UND*" not in row]


class SharedLibrary(unittest.TestCase):
    def test_exports_exactly_the_listed_symbols(self):
        self.assertEqual(len(set(listed_symbols())), 740)
        self.assertCountEqual(exported_symbols(), listed_symbols())

    @unittest.skipUnless(DEF_FILE, "only a DLL comes with a .def")
    def test_def_file_lists_exactly_the_exports(self):
        lines = DEF_FILE.read_text().splitlines()
        self.assertEqual(lines[0], "EXPORTS")
        self.assertCountEqual([line.split()[0] for line in lines[1:] if line.strip()], listed_symbols())

    def test_needs_only_system_libraries(self):
        needed = re.findall(r"(?:DLL Name:|NEEDED) +(\S+)", objdump("-p"))
        self.assertTrue(needed)
        for name in needed:
            self.assertRegex(name, r"^(KERNEL32\.dll|msvcrt\.dll|(libc|libm|libgcc_s|libstdc\+\+|ld-linux.*)\.so\.\d)$")

    def test_runs_none_of_our_code_at_load(self):
        if IS_DLL:  # It holds the C++ runtime, whose own initialisers are allowed.
            self.assertNotRegex(objdump("-t"), r"(?i)_GLOBAL__sub_I\S*(tavro|\.cpp)")
        else:  # The one entry that the toolchain gives every library.
            self.assertRegex(objdump("-h"), r"\.init_array +00000008 ")

    @unittest.skipIf(IS_DLL or COMPILER != "GNU", "only the Linux build with GCC is optimised as a whole")
    def test_is_at_most_a_mebibyte_once_stripped(self):
        with tempfile.NamedTemporaryFile() as stripped:
            subprocess.run(["strip", "-o", stripped.name, LIBRARY], check=True)
            self.assertLessEqual(Path(stripped.name).stat().st_size, 1 << 20)


unittest.main(argv=sys.argv[:1])
