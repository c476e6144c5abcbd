// Byte-level round trips of the stored record images. The expected images are
// built by hand from the offset tables, byte by byte, without the code under
// test.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "Records.h"
#include "StoredText.h"

namespace {

using Bytes = std::vector<uint8_t>;

// An expected image, written at explicit offsets (at() catches a wrong one).
class Golden {
public:
    // The image starts as all zeros, so an offset a test leaves out is still compared: the four
    // bytes at 0 and the padding must come out of the writer as zero.
    explicit Golden(size_t size) : m_b(size, 0) {}
    Golden& U8(size_t off, uint32_t v) { m_b.at(off) = static_cast<uint8_t>(v); return *this; }
    Golden& U16(size_t off, uint32_t v) { return Le(off, v, 2); }
    Golden& U32(size_t off, uint32_t v) { return Le(off, v, 4); }
    Golden& I32(size_t off, int32_t v) { return Le(off, static_cast<uint32_t>(v), 4); }
    Golden& F32(size_t off, float v)
    {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        return Le(off, u, 4);
    }
    // Raw code-page bytes of a text; the zeros after it are already there.
    Golden& Text(size_t off, const std::string& bytes)
    {
        for (size_t i = 0; i < bytes.size(); ++i) U8(off + i, static_cast<uint8_t>(bytes[i]));
        return *this;
    }
    Golden& Zero(size_t off, size_t n)
    {
        for (size_t i = 0; i < n; ++i) U8(off + i, 0);
        return *this;
    }
    const Bytes& bytes() const { return m_b; }

private:
    // Lowest byte first, by shifting, so the result does not depend on the byte order of the
    // machine running the test. U16(74, 0x0203) puts 03 at 74 and 02 at 75.
    Golden& Le(size_t off, uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i) U8(off + static_cast<size_t>(i), (v >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes m_b;
};

// Writes the record into a buffer pre-filled with garbage, so that a byte the
// writer forgets shows up; bool writers must report success here.
template <class R>
Bytes imageOf(const R& rec)
{
    Bytes out(R::kImageSize, 0xCC);
    // decltype asks for the return type and does not run the call, so the record is written once.
    // Writers that return nothing take the else branch, because there is no result to test.
    if constexpr (std::is_same_v<decltype(rec.ToImage(out.data())), bool>)
        EXPECT_TRUE(rec.ToImage(out.data()));
    else
        rec.ToImage(out.data());
    return out;
}

// checkImage picks one of these overloads by record type. A field is covered on reading just by
// being listed in its overload, so a new stored field needs a line there as well as an offset in
// the golden image.
void expectSame(const CInfo& a, const CInfo& b)
{
    EXPECT_EQ(a.m_szInfo, b.m_szInfo);
    EXPECT_EQ(a.m_nAmCart, b.m_nAmCart);
    EXPECT_EQ(a.m_nAmount, b.m_nAmount);
    EXPECT_EQ(a.m_nAmDtl, b.m_nAmDtl);
    EXPECT_EQ(a.m_nAmManufactured, b.m_nAmManufactured);
    EXPECT_EQ(a.m_wOpened, b.m_wOpened);
    EXPECT_EQ(a.m_wClosed, b.m_wClosed);
    EXPECT_EQ(a.m_tCreate, b.m_tCreate);
    EXPECT_EQ(a.m_tChange, b.m_tChange);
    EXPECT_EQ(a.m_szReserved, b.m_szReserved);
    EXPECT_EQ(a.m_anReserved, b.m_anReserved);
    EXPECT_EQ(a.m_nVersion, b.m_nVersion);
}

void expectSame(const CManufactured& a, const CManufactured& b)
{
    EXPECT_EQ(a.m_szName, b.m_szName);
    EXPECT_EQ(a.m_nAmount, b.m_nAmount);
}

void expectSame(const COrder& a, const COrder& b)
{
    EXPECT_EQ(a.m_szManufactured, b.m_szManufactured);
    EXPECT_EQ(a.m_szNumber, b.m_szNumber);
    EXPECT_EQ(a.m_szName, b.m_szName);
    EXPECT_EQ(a.m_fLength, b.m_fLength);
    EXPECT_EQ(a.m_fWidth, b.m_fWidth);
    EXPECT_EQ(a.m_fThick, b.m_fThick);
    EXPECT_EQ(a.m_nAmount, b.m_nAmount);
    EXPECT_EQ(a.m_nReserved110, b.m_nReserved110);
    EXPECT_EQ(a.m_byFibre, b.m_byFibre);
    EXPECT_EQ(a.m_byReserved113, b.m_byReserved113);
    EXPECT_EQ(a.m_nReserved114, b.m_nReserved114);
    EXPECT_EQ(a.m_nMaterial, b.m_nMaterial);
    EXPECT_EQ(a.m_nReserved118, b.m_nReserved118);
    EXPECT_EQ(a.m_bNest, b.m_bNest);
    EXPECT_EQ(a.m_abEdge, b.m_abEdge);
    EXPECT_EQ(a.m_anEdge, b.m_anEdge);
    EXPECT_EQ(a.m_nReserved156, b.m_nReserved156);
    EXPECT_EQ(a.m_nAmRemain, b.m_nAmRemain);
    EXPECT_EQ(a.m_nAmAll, b.m_nAmAll);
}

bool same(const CDtl& a, const CDtl& b)
{
    return a.m_nId == b.m_nId && a.m_fLength == b.m_fLength && a.m_fWidth == b.m_fWidth &&
           a.m_fX == b.m_fX && a.m_fY == b.m_fY && a.m_nStock == b.m_nStock &&
           a.m_nCart == b.m_nCart && a.m_bFree == b.m_bFree && a.m_bRotate == b.m_bRotate &&
           a.m_bWaste == b.m_bWaste;
}

void expectSame(const CDtl& a, const CDtl& b) { EXPECT_TRUE(same(a, b)); }

void expectSame(const CCut& a, const CCut& b)
{
    EXPECT_EQ(a.m_fTop, b.m_fTop);
    EXPECT_EQ(a.m_fBottom, b.m_fBottom);
    EXPECT_EQ(a.m_fLeft, b.m_fLeft);
    EXPECT_EQ(a.m_fRight, b.m_fRight);
}

void expectSame(const CCart& a, const CCart& b)
{
    EXPECT_EQ(a.m_nStock, b.m_nStock);
    EXPECT_EQ(a.m_nAmount, b.m_nAmount);
    EXPECT_EQ(a.m_fLength, b.m_fLength);
    EXPECT_EQ(a.m_fWidth, b.m_fWidth);
    EXPECT_EQ(a.m_fThick, b.m_fThick);
    EXPECT_EQ(a.m_nFibre, b.m_nFibre);
    EXPECT_EQ(a.m_nMaterial, b.m_nMaterial);
    EXPECT_EQ(a.m_nAmDtl, b.m_nAmDtl);
    EXPECT_EQ(a.m_fUse, b.m_fUse);
    EXPECT_EQ(a.m_fCutLength, b.m_fCutLength);
    EXPECT_EQ(a.m_nReserved44, b.m_nReserved44);
    // Goes over the whole part array and not just m_nAmDtl entries: parts beyond the count are
    // stored too and have to survive the round trip.
    for (size_t i = 0; i < a.m_dtl.size(); ++i)
        EXPECT_TRUE(same(a.m_dtl[i], b.m_dtl[i])) << "part " << i;
    EXPECT_EQ(a.m_bWaste, b.m_bWaste);
}

void expectSame(const CSheet& a, const CSheet& b)
{
    EXPECT_EQ(a.m_fLength, b.m_fLength);
    EXPECT_EQ(a.m_fWidth, b.m_fWidth);
    EXPECT_EQ(a.m_fThick, b.m_fThick);
    EXPECT_EQ(a.m_nFibre, b.m_nFibre);
    EXPECT_EQ(a.m_nMaterial, b.m_nMaterial);
    EXPECT_EQ(a.m_nAmount, b.m_nAmount);
}

void expectSame(const CSheetWaste& a, const CSheetWaste& b)
{
    // The casts select the CSheet overload for the inherited fields. Without them this overload
    // would match best and call itself without end.
    expectSame(static_cast<const CSheet&>(a), static_cast<const CSheet&>(b));
    EXPECT_EQ(a.m_nNumber, b.m_nNumber);
    EXPECT_EQ(a.m_nCart, b.m_nCart);
    EXPECT_EQ(a.m_szOrder, b.m_szOrder);
    EXPECT_EQ(a.m_szOrderUse, b.m_szOrderUse);
    EXPECT_EQ(a.m_fY, b.m_fY);
    EXPECT_EQ(a.m_fX, b.m_fX);
}

// The record writes exactly the golden bytes and reads back field by field;
// the slot at 0 and the padding bytes may hold anything on reading.
template <class R>
void checkImage(const R& rec, const Bytes& golden, const std::vector<size_t>& padding = {})
{
    // A fatal check, because FromImage below reads from golden without being told its length. It
    // ends this helper but not the calling test.
    ASSERT_EQ(golden.size(), R::kImageSize);
    EXPECT_EQ(imageOf(rec), golden);

    // First the clean image, then one with rubbish in the bytes the record must not look at. Both
    // go into a fresh object, so a field that FromImage leaves out keeps its default and differs
    // from the sample.
    R back;
    back.FromImage(golden.data());
    expectSame(back, rec);

    Bytes dirty = golden;
    const uint8_t slot[4] = {0xDE, 0xAD, 0xBE, 0xEF};
    std::memcpy(dirty.data(), slot, 4);
    for (size_t off : padding) dirty.at(off) = 0x5A;
    R dirtyBack;
    dirtyBack.FromImage(dirty.data());
    expectSame(dirtyBack, rec);
}

// ---- samples: every field set to a value that differs from its default ----

CInfo sampleInfo()
{
    CInfo r;
    r.m_szInfo = "Kitchen, oak";
    r.m_nAmCart = 3;
    r.m_nAmount = 2;
    r.m_nAmDtl = 45;
    r.m_nAmManufactured = 4;
    r.m_wOpened = 1;
    r.m_wClosed = 0x0203;
    r.m_tCreate = 0xF0000001u;  // beyond 2038
    r.m_tChange = 1700000000u;
    // The values wrap at 256: index 85 gives 256, stored as 0, and index 99 gives 298, stored as
    // 42. goldenInfo relies on the same wrap in U8.
    for (size_t i = 0; i < r.m_szReserved.size(); ++i) r.m_szReserved[i] = static_cast<uint8_t>(i * 3 + 1);
    for (size_t i = 0; i < 9; ++i) r.m_anReserved[i] = -1000 * static_cast<int32_t>(i + 1);
    r.m_nVersion = 410;
    return r;
}

Bytes goldenInfo()
{
    Golden g(224);
    g.Text(4, "Kitchen, oak").I32(56, 3).I32(60, 2).I32(64, 45).I32(68, 4);
    g.U16(72, 1).U16(74, 0x0203).U32(76, 0xF0000001u).U32(80, 1700000000u);
    for (size_t i = 0; i < 100; ++i) g.U8(84 + i, static_cast<uint32_t>(i * 3 + 1));
    for (size_t i = 0; i < 9; ++i) g.I32(184 + 4 * i, -1000 * static_cast<int32_t>(i + 1));
    g.I32(220, 410);
    return g.bytes();
}

COrder sampleOrder()
{
    COrder r;
    r.m_szManufactured = "Wardrobe";
    r.m_szNumber = "A-017";
    r.m_szName = "Side panel";
    r.m_fLength = 2400.5f;
    r.m_fWidth = 600.25f;
    r.m_fThick = 18.0f;
    r.m_nAmount = 9999;
    r.m_nReserved110 = -2;
    r.m_byFibre = 2;
    r.m_byReserved113 = 0xAB;
    r.m_nReserved114 = 0x1234;
    r.m_nMaterial = 7;
    r.m_nReserved118 = -300;
    r.m_bNest = 1;
    r.m_abEdge = {1, 0, 1, 1};
    r.m_anEdge = {5, -1, 6, 70000};
    r.m_nReserved156 = 0x7F00FF01;
    r.m_nAmRemain = 12;
    r.m_nAmAll = 39996;
    return r;
}

Golden goldenOrder()
{
    // The three texts take 33, 24 and 33 bytes: 4 + 33 = 37, 37 + 24 = 61, 61 + 33 = 94. Bytes 94
    // and 95 are padding that brings the first float to 96. The Golden itself is returned so that
    // the text tests can overwrite fields in it.
    Golden g(168);
    g.Text(4, "Wardrobe").Text(37, "A-017").Text(61, "Side panel");
    g.F32(96, 2400.5f).F32(100, 600.25f).F32(104, 18.0f);
    g.U16(108, 9999).U16(110, 0xFFFE).U8(112, 2).U8(113, 0xAB).U16(114, 0x1234);
    g.U16(116, 7).U16(118, static_cast<uint16_t>(-300)).I32(120, 1);
    g.I32(124, 1).I32(128, 0).I32(132, 1).I32(136, 1);
    g.I32(140, 5).I32(144, -1).I32(148, 6).I32(152, 70000);
    g.I32(156, 0x7F00FF01).I32(160, 12).I32(164, 39996);
    return g;
}

// Values of placed part i, used both for the record and for its golden bytes.
struct DtlValues {
    int32_t id;
    float length, width, x, y;
    int32_t stock, cart, free, rotate, waste;
};

DtlValues dtlValues(int i)
{
    // Part 42, for example, gets length 142.5, width 92.25, x 126, y 42.5, stock 1042, cart 42 /
    // 10 + 1 = 5, free 0, rotate 1 and waste -42. free and rotate are opposites, so swapping them
    // shows, and the fractions are exact in a float.
    return {i, 100.5f + static_cast<float>(i), 50.25f + static_cast<float>(i), 3.0f * static_cast<float>(i),
            0.5f + static_cast<float>(i), 1000 + i, i / 10 + 1, i % 2, (i + 1) % 2, -i};
}

CDtl sampleDtl(int i)
{
    const DtlValues v = dtlValues(i);
    CDtl d;
    d.m_nId = v.id;
    d.m_fLength = v.length;
    d.m_fWidth = v.width;
    d.m_fX = v.x;
    d.m_fY = v.y;
    d.m_nStock = v.stock;
    d.m_nCart = v.cart;
    d.m_bFree = v.free;
    d.m_bRotate = v.rotate;
    d.m_bWaste = v.waste;
    return d;
}

// base is where the part's 44 bytes begin. The first four of them are left at zero, as each part
// inside a plan has a slot of its own, like a record standing alone.
void goldenDtl(Golden& g, size_t base, int i)
{
    const DtlValues v = dtlValues(i);
    g.I32(base + 4, v.id).F32(base + 8, v.length).F32(base + 12, v.width);
    g.F32(base + 16, v.x).F32(base + 20, v.y).I32(base + 24, v.stock).I32(base + 28, v.cart);
    g.I32(base + 32, v.free).I32(base + 36, v.rotate).I32(base + 40, v.waste);
}

CCart sampleCart(int32_t parts)
{
    CCart r;
    r.m_nStock = 4;
    r.m_nAmount = 2;
    r.m_fLength = 2800.0f;
    r.m_fWidth = 2070.0f;
    r.m_fThick = 16.0f;
    r.m_nFibre = 1;
    r.m_nMaterial = 3;
    r.m_nAmDtl = parts;
    r.m_fUse = 87.5f;
    r.m_fCutLength = 41.75f;
    r.m_nReserved44 = -77;
    // The slots are filled whatever parts says; that argument sets nothing but the count.
    // Numbering starts at 1, since part 0 would have zero for its id, x and waste, which could
    // pass for a field not written.
    for (int i = 0; i < CCart::kMaxDtl; ++i) r.m_dtl[static_cast<size_t>(i)] = sampleDtl(i + 1);
    r.m_bWaste = 12;
    return r;
}

Golden goldenCart(int32_t parts)
{
    Golden g(13252);
    g.I32(4, 4).I32(8, 2).F32(12, 2800.0f).F32(16, 2070.0f).F32(20, 16.0f);
    g.I32(24, 1).I32(28, 3).I32(32, parts).F32(36, 87.5f).F32(40, 41.75f).I32(44, -77);
    // The parts lie back to back: slot 299 starts at 48 + 44 * 299 = 13204 and ends before 13248,
    // where the last field sits. The literal 300 keeps this side independent of CCart::kMaxDtl.
    for (int i = 0; i < 300; ++i) goldenDtl(g, 48 + 44 * static_cast<size_t>(i), i + 1);
    g.I32(13248, 12);
    return g;
}

CSheetWaste sampleWaste()
{
    CSheetWaste r;
    r.m_fLength = 812.5f;
    r.m_fWidth = 433.0f;
    r.m_fThick = 18.0f;
    r.m_nFibre = 1;
    r.m_nMaterial = 2;
    r.m_nAmount = 1;
    r.m_nNumber = 17;
    r.m_nCart = 5;
    r.m_szOrder = "Order 2024-01";
    r.m_szOrderUse = "Shelf";
    r.m_fY = 1200.5f;
    r.m_fX = 0.0f;
    return r;
}

}  // namespace

// ---- one golden image per record ----

TEST(RecordImage, Info)
{
    checkImage(sampleInfo(), goldenInfo(), {55});
}

TEST(RecordImage, Manufactured)
{
    CManufactured r;
    r.m_szName = "Cupboard 600";
    r.m_nAmount = 3;
    Golden g(44);
    g.Text(4, "Cupboard 600").I32(40, 3);
    checkImage(r, g.bytes(), {37, 38, 39});
}

TEST(RecordImage, Order)
{
    checkImage(sampleOrder(), goldenOrder().bytes(), {94, 95});
}

TEST(RecordImage, Dtl)
{
    Golden g(44);
    goldenDtl(g, 0, 42);
    checkImage(sampleDtl(42), g.bytes());
}

TEST(RecordImage, Cut)
{
    // -0.0f and 0.0f compare equal, so the sign of this field is checked by the byte comparison
    // alone: 0x80000000 is the sign bit with nothing else set.
    const CCut r(120.5f, 118.0f, -0.0f, 2800.0f);
    Golden g(20);
    g.F32(4, 120.5f).F32(8, 118.0f).U32(12, 0x80000000u).F32(16, 2800.0f);
    checkImage(r, g.bytes());
}

TEST(RecordImage, Sheet)
{
    const CSheet r(2800.0f, 2070.0f, 18.0f, 1, 4, 25);
    Golden g(28);
    // The length is given as bits, since 0x452F0000 is 2800.0f. This ties the float encoding to a
    // fixed pattern, where F32 would take whatever the machine uses.
    g.U32(4, 0x452F0000u).F32(8, 2070.0f).F32(12, 18.0f).I32(16, 1).I32(20, 4).I32(24, 25);
    checkImage(r, g.bytes());
}

TEST(RecordImage, SheetWaste)
{
    Golden g(112);
    g.F32(4, 812.5f).F32(8, 433.0f).F32(12, 18.0f).I32(16, 1).I32(20, 2).I32(24, 1);
    g.I32(28, 17).I32(32, 5).Text(36, "Order 2024-01").Text(69, "Shelf");
    g.F32(104, 1200.5f).F32(108, 0.0f);
    checkImage(sampleWaste(), g.bytes(), {102, 103});
}

TEST(RecordImage, CartWithAllThreeHundredParts)
{
    checkImage(sampleCart(300), goldenCart(300).bytes());
}

// ---- the part count of a plan ----

TEST(RecordImage, CartPartCountOutsideRangeIsClamped)
{
    struct Case {
        int32_t stored;
        int32_t read;
    } cases[] = {{0, 0}, {1, 1}, {300, 300}, {301, 300}, {INT_MAX, 300}, {-5, 0}, {INT_MIN, 0}};
    for (const auto& c : cases) {
        // Exactly the image's size, so the sanitizer build sees any overrun.
        const Bytes image = goldenCart(c.stored).bytes();
        CCart back;
        back.FromImage(image.data());
        EXPECT_EQ(back.m_nAmDtl, c.read) << c.stored;
        // Clamping touches the count and nothing else: even where it reads as 0, the whole part
        // array is expected to be loaded.
        CCart expected = sampleCart(c.read);
        expectSame(back, expected);
    }
}

TEST(RecordImage, CartWritesAClampedPartCount)
{
    for (int32_t count : {301, -5}) {
        const Bytes image = imageOf(sampleCart(count));
        EXPECT_EQ(image, goldenCart(count < 0 ? 0 : 300).bytes()) << count;
    }
}

// ---- text fields ----

TEST(RecordImageText, FieldHoldsAtMostOneByteLessThanItsSize)
{
    struct Case {
        size_t length;
        size_t stored;
    } cases[] = {{0, 0}, {1, 1}, {23, 23}, {24, 23}, {40, 23}};
    for (const auto& c : cases) {
        COrder r = sampleOrder();
        r.m_szNumber = std::string(c.length, 'N');
        Golden g = goldenOrder();
        // goldenOrder already holds A-017 here, and Text writes no ending zero, so the 24 bytes
        // are cleared first. At length 24 the last N gives way to the ending zero, leaving 23.
        g.Zero(37, 24).Text(37, std::string(c.stored, 'N'));
        EXPECT_EQ(imageOf(r), g.bytes()) << c.length;
        COrder back;
        back.FromImage(g.bytes().data());
        EXPECT_EQ(back.m_szNumber, std::string(c.stored, 'N'));
    }
}

TEST(RecordImageText, FieldWithoutZeroByteIsReadToItsEnd)
{
    Golden g = goldenOrder();
    // Each text fills its field to the last byte, so the reader has to stop by width. A search for
    // a zero would run from the first text into the second, and from the third into the padding.
    g.Text(4, std::string(33, 'A')).Text(37, std::string(24, 'B')).Text(61, std::string(33, 'C'));
    g.U8(94, 'Z').U8(95, 'Z');  // padding after the last text, not zero either
    COrder back;
    back.FromImage(g.bytes().data());
    EXPECT_EQ(back.m_szManufactured, std::string(33, 'A'));
    EXPECT_EQ(back.m_szNumber, std::string(24, 'B'));
    EXPECT_EQ(back.m_szName, std::string(33, 'C'));
    EXPECT_EQ(back.m_fLength, 2400.5f);
}

TEST(RecordImageText, BytesAfterTheFirstZeroAreIgnored)
{
    Golden g(44);
    // The explicit length 9 is needed: built from the literal alone, the string would end at the
    // zero and junk would not reach the image.
    g.Text(4, std::string("Door\0junk", 9)).I32(40, 1);
    CManufactured back;
    back.FromImage(g.bytes().data());
    EXPECT_EQ(back.m_szName, "Door");
}

TEST(RecordImageText, CyrillicNameOfThirtyTwoLettersFits)
{
    ASSERT_EQ(StoredCodePage(), "WINDOWS-1251");
    std::string name;
    for (int i = 0; i < 32; ++i) name += "Ж";  // two UTF-8 bytes, one stored byte (0xC6)
    ASSERT_EQ(name.size(), 64u);
    CManufactured r;
    r.m_szName = name;
    r.m_nAmount = 1;
    Golden g(44);
    g.Text(4, std::string(32, '\xC6')).I32(40, 1);
    // The limit counts stored bytes, not UTF-8 bytes: 64 bytes of name become 32 at 4 to 35, which
    // leaves byte 36 for the ending zero.
    EXPECT_EQ(imageOf(r), g.bytes());
    CManufactured back;
    back.FromImage(g.bytes().data());
    EXPECT_EQ(back.m_szName, name);
}

TEST(RecordImageText, LongCyrillicNameIsCutAtALetter)
{
    const std::string word = "Фасад ёлка ";  // 11 letters with a space each
    std::string name;
    while (name.size() < 120) name += word;
    CManufactured r;
    r.m_szName = name;
    Bytes image = imageOf(r);
    EXPECT_EQ(image[36], 0) << "terminating zero inside the field";
    CManufactured back;
    back.FromImage(image.data());
    // 32 stored bytes are 32 characters; the UTF-8 text is their prefix.
    EXPECT_EQ(back.m_szName, name.substr(0, back.m_szName.size()));
    // Being a prefix is not enough, as an empty text would be one too. The 32 characters are two
    // whole words of 11 and the 10 of the third without its closing space.
    EXPECT_EQ(StoredLength(back.m_szName), 32u);
    EXPECT_EQ(back.m_szName.substr(0, std::string("Фасад ёлка").size()), "Фасад ёлка");
}

TEST(RecordImageText, CharacterTheCodePageCannotHoldIsReported)
{
    // A character outside the code page becomes one question mark however many UTF-8 bytes it
    // takes, three in the first case and four in the second.
    struct Case {
        const char* text;
        const char* stored;
    } cases[] = {{"Panel 板", "Panel ?"}, {"Box \xF0\x9F\x93\xA6 1", "Box ? 1"}};
    for (const auto& c : cases) {
        CManufactured m;
        m.m_szName = c.text;
        m.m_nAmount = 6;
        Bytes image(44, 0xCC);
        // Called directly because imageOf expects success. The buffer starts as 0xCC, so the
        // comparison below also shows that the record was written in full despite the false
        // result.
        EXPECT_FALSE(m.ToImage(image.data())) << c.text;
        Golden g(44);
        g.Text(4, c.stored).I32(40, 6);
        EXPECT_EQ(image, g.bytes()) << "the record is still written";
    }
    COrder order = sampleOrder();
    order.m_szName = "板";
    Bytes image(168);
    EXPECT_FALSE(order.ToImage(image.data())) << "the last text of a record counts too";
    CSheetWaste waste = sampleWaste();
    // Here the failing text comes first and Shelf after it can be stored, so a later success must
    // not hide an earlier failure.
    waste.m_szOrder = "板";
    Bytes wasteImage(112);
    EXPECT_FALSE(waste.ToImage(wasteImage.data()));
    CInfo info = sampleInfo();
    info.m_szInfo = "板";
    Bytes infoImage(224);
    EXPECT_FALSE(info.ToImage(infoImage.data()));
}
