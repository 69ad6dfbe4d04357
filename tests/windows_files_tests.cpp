// The check of the Windows module files: what binutils print for a sound
// file passes, and each way a file can be wrong is named. The texts are
// what objdump -p and windres -O rc print for a module with two bitmaps,
// trimmed to the parts the check reads.
#include <gtest/gtest.h>

#include <string>

#include "tests/windows_files.h"

namespace {

// Two bitmaps: 256 at 3x2 and 8 bits, and 257 at 2x2 and 24 bits. kRc's list and headers, and
// kObjdump's sizes, match these.
constexpr BitmapResource kBitmaps[] = {
    {256, 3, 2, 8, "face"},
    {257, 2, 2, 24, "lever"},
};

// The description is the FileDescription text that faults expects in the version resource.
const manifest::ModuleRow kModule{
    .name = "Fake",
    .header_version = 700,
    .description = "Flight Simulator 2002 Gauge",
    .bitmaps = kBitmaps,
    .gauges = {},
    .check = "",
};

// 256: 40 + 1024 + 2 rows of 4 bytes = 0x430; 257: 40 + 2 rows of 8 bytes = 0x38.
const std::string kObjdump = R"(
Fake.gau:     file format pei-i386

Characteristics 0x230e
	executable
	32 bit words
	DLL

Magic			010b	(PE32)

[Ordinal/Name Pointer] Table
	[   0] ImportTable
	[   1] Linkage

 vma:            Hint    Time      Forward  DLL       First
	DLL Name: KERNEL32.dll
	vma:  Hint/Ord Member-Name Bound-To
	811c	  277  DeleteCriticalSection

	DLL Name: msvcrt.dll
	820c	  142  _amsg_exit

The .rsrc Resource Directory section:
000  Type Table: Char: 0, Time: 00000000, Ver: 0/0, Num Names: 1, IDs: 2
010   Entry: name: [val: 800000b8 len 13]: GAUGE_BITMAPS, Value: 0x80000028
028    Name Table: Char: 0, Time: 00000000, Ver: 0/0, Num Names: 0, IDs: 1
038     Entry: ID: 0x000001, Value: 0x80000040
040      Language Table: Char: 0, Time: 00000000, Ver: 0/0, Num Names: 0, IDs: 1
050       Entry: ID: 0x000409, Value: 0x0000d8
0d8        Leaf: Addr: 0x00b108, Size: 0x000020, Codepage: 0
018   Entry: ID: 0x000002, Value: 0x80000058
058    Name Table: Char: 0, Time: 00000000, Ver: 0/0, Num Names: 0, IDs: 2
068     Entry: ID: 0x000100, Value: 0x80000070
070      Language Table: Char: 0, Time: 00000000, Ver: 0/0, Num Names: 0, IDs: 1
080       Entry: ID: 0x000409, Value: 0x0000e8
0e8        Leaf: Addr: 0x00b118, Size: 0x000430, Codepage: 0
078     Entry: ID: 0x000101, Value: 0x80000088
088      Language Table: Char: 0, Time: 00000000, Ver: 0/0, Num Names: 0, IDs: 1
098       Entry: ID: 0x000409, Value: 0x0000f8
0f8        Leaf: Addr: 0x00b548, Size: 0x000038, Codepage: 0
020   Entry: ID: 0x000010, Value: 0x800000a0
0a0    Name Table: Char: 0, Time: 00000000, Ver: 0/0, Num Names: 0, IDs: 1
0b0     Entry: ID: 0x000001, Value: 0x800000b8
0b8      Language Table: Char: 0, Time: 00000000, Ver: 0/0, Num Names: 0, IDs: 1
0c8       Entry: ID: 0x000409, Value: 0x000108
108        Leaf: Addr: 0x00b580, Size: 0x000168, Codepage: 0
 String table starts at offset: 0xb8
 Resources start at offset: 0x108
)";

// The list repeats kBitmaps in order. Each header starts 0x28 (40 bytes); the fourth value gives 8
// or 24 bits; the ninth is 0x100 (256) colours for bitmap 256 and 0 for 257. The translation 0x409
// is 1033.
const std::string kRc = R"(
LANGUAGE 9, 1

1 "GAUGE_BITMAPS"
BEGIN
  0x100L     , 0x3L       , 0x2L       , 0x8L       , 0x101L     , 0x2L       , 0x2L       , 0x18L
END

256 2 /* RT_BITMAP */
BEGIN
  0x28L      , 0x3L       , 0x2L       , 0x80001L   , 0x0L       , 0x8L       , 0xb13L     , 0xb13L     ,
  0x100L     , 0x0L
END

257 2 /* RT_BITMAP */
BEGIN
  0x28L      , 0x2L       , 0x2L       , 0x180001L  , 0x0L       , 0x10L      , 0xb13L     , 0xb13L     ,
  0x0L       , 0x0L
END

1 VERSIONINFO
 FILEVERSION 1, 0, 0, 0
 PRODUCTVERSION 1, 0, 0, 0
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904B0"
    BEGIN
      VALUE "FileDescription", "Flight Simulator 2002 Gauge"
      VALUE "FileVersion", "1.0.0"
      VALUE "ProductVersion", "1.0.0"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x409, 1200
  END
END
)";

// Both texts are parsed fresh on each call, with the expected format fixed at pei-i386 to match
// kObjdump.
std::vector<std::string> faults_of(const std::string& objdump, const std::string& rc) {
    return windows_files::faults(kModule, "pei-i386", windows_files::parse_objdump(objdump),
                                 windows_files::parse_windres_rc(rc));
}

// The two bitmaps in the summary are counted from windres's headers, not from objdump's resources.
TEST(WindowsFiles, ASoundFilePassesAndIsSummed) {
    EXPECT_EQ(faults_of(kObjdump, kRc), std::vector<std::string>{});
    EXPECT_EQ(windows_files::summary(windows_files::parse_objdump(kObjdump), windows_files::parse_windres_rc(kRc)),
              "pei-i386 DLL; exports ImportTable Linkage; imports KERNEL32.dll msvcrt.dll; 2 bitmaps; "
              "version 1.0.0.0 \"Flight Simulator 2002 Gauge\"");
}

// Each case edits one text and expects some reported fault to start with the given message. One
// edit can cause two faults, so renaming 257 to 258, and changing type 0x10 to 0x18, each appear
// twice. Each case names one expected message.
TEST(WindowsFiles, EachFaultIsNamed) {
    struct Case {
        bool in_rc;  // which text changes: windres's, else objdump's
        std::string from, to, fault;
    };
    // Each from text must pick out the intended spot at its first occurrence. "Value: 0x0000e8"
    // picks bitmap 256's language entry; 0x407 then reads as 1031. "  0x100L     , 0x0L" matches
    // only bitmap 256's header, not the list line.
    const Case cases[] = {
        {false, "pei-i386", "pei-x86-64", "file format pei-x86-64, expected pei-i386"},
        {false, "\tDLL\n", "", "not a dynamic library (DLL)"},
        {false, "[   1] Linkage\n", "[   1] Linkage\n\t[   2] gauge_update@0\n",
         "exports ImportTable Linkage gauge_update@0, expected exactly ImportTable Linkage"},
        {false, "DLL Name: msvcrt.dll", "DLL Name: libstdc++-6.dll",
         "imports libstdc++-6.dll, which is not a Windows system library"},
        {false, "ID: 0x000409, Value: 0x0000e8", "ID: 0x000407, Value: 0x0000e8",
         "resource type 2 id 256 is in language 1031, expected 1033"},
        {false, "Entry: ID: 0x000101", "Entry: ID: 0x000102", "bitmap 257 is declared but not in the file"},
        {false, "Entry: ID: 0x000101", "Entry: ID: 0x000102", "bitmap 258 is in the file but not declared"},
        {false, "Size: 0x000430", "Size: 0x000400", "bitmap 256 holds 1024 bytes, a 3x2 at 8 bits bitmap 1072"},
        {false, "Entry: ID: 0x000010", "Entry: ID: 0x000018", "resource type 24 id 1 is not a bitmap"},
        {false, "Entry: ID: 0x000010", "Entry: ID: 0x000018", "carries 0 version resources, expected 1"},
        {true, "0x28L      , 0x3L", "0x28L      , 0x4L", "bitmap 256 is stored 4x2 at 8 bits, declared 3x2 at 8 bits"},
        {true, "0x180001L", "0x80001L", "bitmap 257 is stored 2x2 at 8 bits, declared 2x2 at 24 bits"},
        {true, "  0x100L     , 0x0L", "  0x10L      , 0x0L", "bitmap 256 has a palette of 16 colours, not 256"},
        {true, ", 0x18L\nEND", ", 0x8L\nEND", "its bitmap list differs from the declared bitmaps"},
        {true, "Simulator 2002", "Simulator 2000",
         "version text FileDescription is \"Flight Simulator 2000 Gauge\", expected \"Flight Simulator 2002 Gauge\""},
        {true, " FILEVERSION 1, 0, 0, 0", " FILEVERSION 1, 0, 0, 1", "file version 1.0.0.1, expected 1.0.0.0"},
        {true, "\"ProductVersion\", \"1.0.0\"", "\"ProductVersion\", \"1.0\"",
         "version text ProductVersion is \"1.0\", expected \"1.0.0\""},
        {true, "0x409, 1200", "0x407, 1200", "the version's texts are not in language 1033"},
    };
    for (const Case& c : cases) {
        // Fresh copies are taken for each case, so edits never build up from one case to the next.
        std::string objdump = kObjdump, rc = kRc;
        std::string& text = c.in_rc ? rc : objdump;
        size_t at = text.find(c.from);
        // A from text that is not found stops the test here, instead of checking an unedited file
        // that may report nothing.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        std::vector<std::string> found = faults_of(objdump, rc);
        bool named = false;
        // A prefix match lets a case give only the start of a longer message, such as "resource
        // type 24 id 1 is not a bitmap".
        for (const std::string& f : found) named = named || f.find(c.fault) == 0;
        EXPECT_TRUE(named) << "expected \"" << c.fault << "\" among:\n"
                           << testing::PrintToString(found);
    }
}

}  // namespace
