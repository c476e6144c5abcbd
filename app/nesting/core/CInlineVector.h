#pragma once
// A vector of plain values that holds its first N elements in itself and
// only goes to the heap beyond them, so that building, copying and moving
// the short lists the engine keeps by the thousand (a strip mostly holds one
// or two parts) takes no allocation. It offers the part of std::vector's
// interface the engine uses, with the same order of elements.
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

template <typename T, size_t N>
class CInlineVector {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "elements are moved as bytes");
    static_assert(N > 0);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    CInlineVector() = default;
    CInlineVector(const CInlineVector& o) { CopyFrom(o); }
    CInlineVector(CInlineVector&& o) noexcept { MoveFrom(o); }
    ~CInlineVector() { Release(); }
    CInlineVector& operator=(const CInlineVector& o)
    {
        if (this != &o) CopyFrom(o);
        return *this;
    }
    CInlineVector& operator=(CInlineVector&& o) noexcept
    {
        if (this != &o) MoveFrom(o);
        return *this;
    }

    // Heap storage changes hands; inline elements are copied whole, which
    // costs no more than a few moves.
    friend void swap(CInlineVector& a, CInlineVector& b) noexcept
    {
        if (a.OnHeap() && b.OnHeap()) {
            std::swap(a.m_data, b.m_data);
            std::swap(a.m_size, b.m_size);
            std::swap(a.m_cap, b.m_cap);
            return;
        }
        if (!a.OnHeap() && !b.OnHeap()) {
            T held[N];
            std::memcpy(held, a.m_inline, sizeof held);
            std::memcpy(a.m_inline, b.m_inline, sizeof held);
            std::memcpy(b.m_inline, held, sizeof held);
            std::swap(a.m_size, b.m_size);
            return;
        }
        CInlineVector& heap = a.OnHeap() ? a : b;
        CInlineVector& local = a.OnHeap() ? b : a;
        T* const data = heap.m_data;
        const size_t size = heap.m_size, cap = heap.m_cap;
        std::memcpy(heap.m_inline, local.m_inline, sizeof heap.m_inline);
        heap.m_data = heap.m_inline;
        heap.m_size = local.m_size;
        heap.m_cap = N;
        local.m_data = data;
        local.m_size = size;
        local.m_cap = cap;
    }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // The elements it holds room for, inline ones included.
    size_t capacity() const { return m_cap; }
    // The elements it holds room for on the heap (0 while they are inline).
    size_t heap_capacity() const { return OnHeap() ? m_cap : 0; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T& operator[](size_t i) { return m_data[i]; }
    const T& operator[](size_t i) const { return m_data[i]; }
    T& back() { return m_data[m_size - 1]; }
    const T& back() const { return m_data[m_size - 1]; }

    void clear() { m_size = 0; }
    void reserve(size_t n)
    {
        if (n > m_cap) Grow(n);
    }
    void push_back(const T& v)
    {
        if (m_size == m_cap) {
            GrowAndPush(v);
            return;
        }
        m_data[m_size++] = v;
    }
    template <typename... Args>
    T& emplace_back(Args&&... args)
    {
        push_back(T{std::forward<Args>(args)...});
        return back();
    }
    void assign(size_t n, const T& v)
    {
        const T copy = v;
        m_size = 0;
        reserve(n);
        for (size_t i = 0; i < n; ++i) m_data[i] = copy;
        m_size = n;
    }
    void resize(size_t n)
    {
        reserve(n);
        for (size_t i = m_size; i < n; ++i) m_data[i] = T{};
        m_size = n;
    }

private:
    bool OnHeap() const { return m_data != m_inline; }
    // Out of line: the rare path of push_back.
    [[gnu::noinline]] void GrowAndPush(const T& v)
    {
        const T copy = v;  // v may lie in the storage that moves
        T* p = static_cast<T*>(::operator new(2 * m_cap * sizeof(T)));
        std::memcpy(p, m_data, m_size * sizeof(T));
        p[m_size] = copy;
        const size_t size = m_size + 1, cap = 2 * m_cap;
        Release();
        m_data = p;
        m_size = size;
        m_cap = cap;
    }
    void Grow(size_t cap)
    {
        T* p = static_cast<T*>(::operator new(cap * sizeof(T)));
        if (m_size) std::memcpy(p, m_data, m_size * sizeof(T));
        Release();
        m_data = p;
        m_cap = cap;
    }
    void Release()
    {
        if (OnHeap()) ::operator delete(m_data);
        m_data = m_inline;
        m_cap = N;
    }
    // Copies keep the storage they have where the elements fit, as std::vector does.
    void CopyFrom(const CInlineVector& o)
    {
        if (!OnHeap() && !o.OnHeap()) {  // inline to inline: the whole buffer at once
            std::memcpy(m_inline, o.m_inline, sizeof m_inline);
            m_size = o.m_size;
            return;
        }
        m_size = 0;
        if (o.m_size > m_cap) {
            Release();
            if (o.m_size > N) Grow(o.m_size);
        }
        if (o.m_size) std::memcpy(m_data, o.m_data, o.m_size * sizeof(T));
        m_size = o.m_size;
    }
    // Heap storage is taken over; inline elements are copied.
    void MoveFrom(CInlineVector& o)
    {
        if (o.OnHeap()) {
            Release();
            m_data = o.m_data;
            m_cap = o.m_cap;
            m_size = o.m_size;
            o.m_data = o.m_inline;
            o.m_cap = N;
        } else {
            CopyFrom(o);
        }
        o.m_size = 0;
    }

    T* m_data = m_inline;
    size_t m_size = 0;
    size_t m_cap = N;
    T m_inline[N]{};
};
