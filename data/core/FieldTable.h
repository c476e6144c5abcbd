#pragma once
// Field tables of the stored records. Each record's layout is one table of
// (offset, member, kind, size); StoreImage and LoadImage both walk it, so an
// offset is written down once and the writer and the reader cannot disagree.
//
// A table belongs to a record type through a specialisation of
// RecordLayout<R> (see RecordFields.h):
//     template <> struct RecordLayout<CCut> {
//         static constexpr size_t kSize = 20;
//         using F = Fields<CCut>;
//         static constexpr FieldDef<CCut> kFields[] = {F::Of<&CCut::m_fTop>(4), ...};
//     };
// Scalars, std::arrays of scalars and std::arrays of records (with their own
// layout) take kind and size from the member's type; texts give their stored
// size; counts give the range they are clamped to, both ways. Bytes that no
// field covers are written as zero and never read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "ByteImage.h"
#include "StoredText.h"

enum class FieldKind : uint8_t { U8, I16, U16, I32, U32, F32, Text, Record };

template <class R>
struct FieldDef {
    size_t offset;
    std::string_view member;  // names the member (see FieldOf); empty for a whole-record text
    FieldKind kind;           // of one element
    size_t size;              // stored bytes of the whole field
    int32_t min;              // a count is clamped to min..max (min > max: not a count)
    int32_t max;
    // False when a text had a character the stored code page cannot hold.
    bool (*store)(const FieldDef& field, const R& record, uint8_t* at);
    void (*load)(const FieldDef& field, R& record, const uint8_t* at);

    constexpr size_t End() const { return offset + size; }
    // This field alone, at `at` (the field's first byte).
    bool Store(const R& record, uint8_t* at) const { return store(*this, record, at); }
    void Load(R& record, const uint8_t* at) const { load(*this, record, at); }
};

template <class R>
struct RecordLayout;  // kSize and kFields of a stored record

// Whether the table of R is sound: in offset order, no field empty, none
// overlapping the one before it or reaching past the image, no member stored
// twice. Checked by the compiler beside each table (RecordFields.h).
template <class R>
constexpr bool SoundFieldTable()
{
    size_t end = 0;
    const auto& fields = RecordLayout<R>::kFields;
    for (size_t i = 0; i < std::size(fields); ++i) {
        const FieldDef<R>& f = fields[i];
        if (f.offset < end || f.size == 0 || f.End() > RecordLayout<R>::kSize) return false;
        for (size_t j = 0; j < i; ++j)
            if (!f.member.empty() && fields[j].member == f.member) return false;
        end = f.End();
    }
    return true;
}

template <class R>
bool StoreImage(const R& record, uint8_t* image);
template <class R>
void LoadImage(R& record, const uint8_t* image, size_t available = RecordLayout<R>::kSize);

namespace FieldDetail {

template <class T>
struct Scalar {
    static constexpr bool kIs = false;
};
template <FieldKind K, size_t N>
struct ScalarBase {
    static constexpr bool kIs = true;
    static constexpr FieldKind kKind = K;
    static constexpr size_t kSize = N;
};
template <>
struct Scalar<uint8_t> : ScalarBase<FieldKind::U8, 1> {
    static void Put(uint8_t* p, uint8_t v) { *p = v; }
    static uint8_t Get(const uint8_t* p) { return *p; }
};
template <>
struct Scalar<int16_t> : ScalarBase<FieldKind::I16, 2> {
    static void Put(uint8_t* p, int16_t v) { ByteImage::PutI16(p, v); }
    static int16_t Get(const uint8_t* p) { return ByteImage::GetI16(p); }
};
template <>
struct Scalar<uint16_t> : ScalarBase<FieldKind::U16, 2> {
    static void Put(uint8_t* p, uint16_t v) { ByteImage::PutU16(p, v); }
    static uint16_t Get(const uint8_t* p) { return ByteImage::GetU16(p); }
};
template <>
struct Scalar<int32_t> : ScalarBase<FieldKind::I32, 4> {
    static void Put(uint8_t* p, int32_t v) { ByteImage::PutI32(p, v); }
    static int32_t Get(const uint8_t* p) { return ByteImage::GetI32(p); }
};
template <>
struct Scalar<uint32_t> : ScalarBase<FieldKind::U32, 4> {
    static void Put(uint8_t* p, uint32_t v) { ByteImage::PutU32(p, v); }
    static uint32_t Get(const uint8_t* p) { return ByteImage::GetU32(p); }
};
template <>
struct Scalar<float> : ScalarBase<FieldKind::F32, 4> {
    static void Put(uint8_t* p, float v) { ByteImage::PutFloat(p, v); }
    static float Get(const uint8_t* p) { return ByteImage::GetFloat(p); }
};

// One stored element: a scalar, or a record with a layout of its own.
template <class E>
struct Element {
    static constexpr FieldKind Kind()
    {
        if constexpr (Scalar<E>::kIs)
            return Scalar<E>::kKind;
        else
            return FieldKind::Record;
    }
    static constexpr size_t Size()
    {
        if constexpr (Scalar<E>::kIs)
            return Scalar<E>::kSize;
        else
            return RecordLayout<E>::kSize;
    }
    static bool Store(const E& e, uint8_t* p)
    {
        if constexpr (Scalar<E>::kIs) {
            Scalar<E>::Put(p, e);
            return true;
        } else {
            return StoreImage(e, p);
        }
    }
    static void Load(E& e, const uint8_t* p)
    {
        if constexpr (Scalar<E>::kIs)
            e = Scalar<E>::Get(p);
        else
            LoadImage(e, p);
    }
};

// A member is one element or a std::array of them.
template <class T>
struct Elements {
    using Type = T;
    static constexpr size_t kCount = 1;
    static T* Begin(T& v) { return &v; }
    static const T* Begin(const T& v) { return &v; }
};
template <class E, size_t N>
struct Elements<std::array<E, N>> {
    using Type = E;
    static constexpr size_t kCount = N;
    static E* Begin(std::array<E, N>& v) { return v.data(); }
    static const E* Begin(const std::array<E, N>& v) { return v.data(); }
};

template <class M>
struct MemberType;
template <class C, class T>
struct MemberType<T C::*> {
    using Type = T;
};
template <class M>
struct MemberClass;
template <class C, class T>
struct MemberClass<T C::*> {
    using Type = C;
};

// One distinct key per member, so that a table entry names its member. A
// text, not an address: comparing addresses of distinct objects is not a
// constant expression under every build (the address sanitiser).
template <auto M>
struct MemberId {
    static constexpr std::string_view Key() { return __PRETTY_FUNCTION__; }
};
template <class B>
struct BaseId {
    static constexpr std::string_view Key() { return __PRETTY_FUNCTION__; }
};

template <class R, auto M>
struct Access {
    using T = typename MemberType<decltype(M)>::Type;
    using E = typename Elements<T>::Type;
    static constexpr size_t kCount = Elements<T>::kCount;
    static constexpr size_t kStep = Element<E>::Size();

    static bool Store(const FieldDef<R>&, const R& r, uint8_t* p)
    {
        const E* e = Elements<T>::Begin(r.*M);
        bool ok = true;
        for (size_t i = 0; i < kCount; ++i) ok = Element<E>::Store(e[i], p + i * kStep) && ok;
        return ok;
    }
    static void Load(const FieldDef<R>&, R& r, const uint8_t* p)
    {
        E* e = Elements<T>::Begin(r.*M);
        for (size_t i = 0; i < kCount; ++i) Element<E>::Load(e[i], p + i * kStep);
    }
    static int32_t Clamp(const FieldDef<R>& f, int32_t v) { return v < f.min ? f.min : v > f.max ? f.max : v; }
    static bool StoreCount(const FieldDef<R>& f, const R& r, uint8_t* p)
    {
        ByteImage::PutI32(p, Clamp(f, r.*M));
        return true;
    }
    static void LoadCount(const FieldDef<R>& f, R& r, const uint8_t* p) { r.*M = Clamp(f, ByteImage::GetI32(p)); }
    static bool StoreText(const FieldDef<R>& f, const R& r, uint8_t* p) { return WriteTextField(p, f.size, r.*M); }
    static void LoadText(const FieldDef<R>& f, R& r, const uint8_t* p) { r.*M = ReadTextField(p, f.size); }
};

template <class R, class B>
struct BaseAccess {
    static bool Store(const FieldDef<R>&, const R& r, uint8_t* p) { return StoreImage(static_cast<const B&>(r), p); }
    static void Load(const FieldDef<R>&, R& r, const uint8_t* p) { LoadImage(static_cast<B&>(r), p); }
};

// A record that is nothing but one text (the part names).
struct WholeText {
    static bool Store(const FieldDef<std::string>& f, const std::string& r, uint8_t* p)
    {
        return WriteTextField(p, f.size, r);
    }
    static void Load(const FieldDef<std::string>& f, std::string& r, const uint8_t* p) { r = ReadTextField(p, f.size); }
};

}  // namespace FieldDetail

// The entries of R's table.
template <class R>
struct Fields {
    // A scalar, an array of scalars or an array of records.
    template <auto M>
    static constexpr FieldDef<R> Of(size_t offset)
    {
        using A = FieldDetail::Access<R, M>;
        using E = typename A::E;
        return {offset, FieldDetail::MemberId<M>::Key(), FieldDetail::Element<E>::Kind(), A::kCount * A::kStep,
                1, 0, &A::Store, &A::Load};
    }
    // A fixed text field of `size` stored bytes (see StoredText.h).
    template <auto M>
    static constexpr FieldDef<R> Text(size_t offset, size_t size)
    {
        using A = FieldDetail::Access<R, M>;
        static_assert(std::is_same_v<typename A::T, std::string>);
        return {offset, FieldDetail::MemberId<M>::Key(), FieldKind::Text, size, 1, 0, &A::StoreText, &A::LoadText};
    }
    // An int32 count of entries: kept to min..max when written and when read,
    // so that a damaged count never reaches past the entries.
    template <auto M>
    static constexpr FieldDef<R> Count(size_t offset, int32_t min, int32_t max)
    {
        using A = FieldDetail::Access<R, M>;
        static_assert(std::is_same_v<typename A::T, int32_t>);
        return {offset, FieldDetail::MemberId<M>::Key(), FieldKind::I32, 4, min, max, &A::StoreCount, &A::LoadCount};
    }
    // The stored image of the base class B at `offset`.
    template <class B>
    static constexpr FieldDef<R> Base(size_t offset)
    {
        static_assert(std::is_base_of_v<B, R>);
        using A = FieldDetail::BaseAccess<R, B>;
        return {offset, FieldDetail::BaseId<B>::Key(), FieldKind::Record,
                RecordLayout<B>::kSize, 1, 0, &A::Store, &A::Load};
    }
    // The whole record is one text field.
    static constexpr FieldDef<R> WholeText(size_t offset, size_t size)
        requires std::is_same_v<R, std::string>
    {
        using A = FieldDetail::WholeText;
        return {offset, {}, FieldKind::Text, size, 1, 0, &A::Store, &A::Load};
    }
};

// Writes the record's image (RecordLayout<R>::kSize bytes, zero where no
// field is); false when a text had a character the code page cannot hold.
template <class R>
bool StoreImage(const R& record, uint8_t* image)
{
    std::memset(image, 0, RecordLayout<R>::kSize);
    bool ok = true;
    for (const FieldDef<R>& f : RecordLayout<R>::kFields) ok = f.store(f, record, image + f.offset) && ok;
    return ok;
}

// Reads the fields that lie wholly within the first `available` bytes of the
// image; the others keep their values.
template <class R>
void LoadImage(R& record, const uint8_t* image, size_t available)
{
    for (const FieldDef<R>& f : RecordLayout<R>::kFields)
        if (f.End() <= available) f.load(f, record, image + f.offset);
}

// The entry of member M in the table of the class that declares it; a
// member without an entry does not compile.
template <auto M>
consteval const FieldDef<typename FieldDetail::MemberClass<decltype(M)>::Type>& FieldOf()
{
    using C = typename FieldDetail::MemberClass<decltype(M)>::Type;
    for (const auto& f : RecordLayout<C>::kFields)
        if (f.member == FieldDetail::MemberId<M>::Key()) return f;
    throw "the member has no field";
}

template <auto M>
consteval size_t FieldOffset()
{
    return FieldOf<M>().offset;
}
