#pragma once
// Fixtures of the print tests: a fixed-pitch stub whose figures can be
// worked out by hand (every character half its height wide, the line as
// high as the height), an order in memory with plans and lines, and a text
// dump of a page's primitives for golden comparisons.
#include <cstdlib>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>

#include "CDataBase.h"
#include "CPrintSource.h"
#include "CScriptedPlatform.h"
#include "CVornakApp.h"
#include "KDrawList.h"
#include "PlanDocFakes.h"

class HalfMetrics : public KTextMetrics {
public:
    int CharAdvance(int height) const override { return std::abs(height) / 2; }
    int LineHeight(int height) const override { return std::abs(height); }
};

inline COrder PartLine(const char* article, const char* number, float length, float width, const char* name = "")
{
    COrder o;
    o.m_szManufactured = article;
    o.m_szNumber = number;
    o.m_szName = name;
    o.m_fLength = length;
    o.m_fWidth = width;
    return o;
}

inline CDtl Placed(int line, float x, float y, float length, float width)
{
    CDtl d;
    d.m_nId = line;
    d.m_fX = x;
    d.m_fY = y;
    d.m_fLength = length;
    d.m_fWidth = width;
    return d;
}

inline CCart Sheet(float length, float width, int amount = 1)
{
    CCart c;
    c.m_fLength = length;
    c.m_fWidth = width;
    c.m_fThick = 16;
    c.m_nAmount = amount;
    return c;
}

inline void AddPart(CCart& plan, const CDtl& d) { plan.m_dtl[plan.m_nAmDtl++] = d; }

// An order in memory and the print source over it.
struct PrintOrder {
    CScriptedPlatform platform;
    CDataBase db;
    CFakeDocStore store;
    CPrintSource source;

    PrintOrder()
    {
        store.orderName = "Kitchen";
        store.lines.push_back(PartLine("- not in article -", "7", 600, 400, "Door"));
        source.store = &store;
        source.cuttingValues = [](int) {
            CCuttingValues v;
            v.m_fWidCut = 4.0f;
            return v;
        };
        source.edgingName = [](int i) { return "Edge" + std::to_string(i); };
    }
    void AddPlan(const CCart& plan, std::vector<CCut> route = {})
    {
        store.plans.push_back(plan);
        store.routes.push_back(std::move(route));
        source.planCount = static_cast<int>(store.plans.size());
    }
};

// One line a primitive, page coordinates as the list holds them.
inline std::string Dump(const KDrawList& list)
{
    std::ostringstream out;
    for (const KDrawItem& item : list.Items()) {
        std::visit(
            [&](const auto& p) {
                using T = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<T, KDrawRect>) {
                    out << "rect " << p.rect.left << ',' << p.rect.top << ',' << p.rect.right << ',' << p.rect.bottom;
                    if (p.radius) out << " r" << p.radius;
                } else if constexpr (std::is_same_v<T, KDrawLine>) {
                    out << "line " << p.from.x << ',' << p.from.y << ' ' << p.to.x << ',' << p.to.y;
                    if (p.pen.style == PenStyle::Dash) out << " dash";
                } else if constexpr (std::is_same_v<T, KDrawPolyline>) {
                    out << "poly";
                    for (KPoint q : p.points) out << ' ' << q.x << ',' << q.y;
                } else {
                    const char* align = p.alignX == KTextAlignX::Left ? "L" : p.alignX == KTextAlignX::Right ? "R" : "C";
                    out << "text " << p.at.x << ',' << p.at.y << " h" << p.height << ' ' << align;
                    if (p.escapement) out << " e" << p.escapement;
                    if (p.colour.b == 255 && p.colour.r == 0) out << " blue";
                    out << " \"" << p.text << '"';
                }
            },
            item);
        out << '\n';
    }
    return out.str();
}

// The texts of a list, in order.
inline std::vector<std::string> Texts(const KDrawList& list)
{
    std::vector<std::string> texts;
    for (const KDrawText& t : list.Of<KDrawText>()) texts.push_back(t.text);
    return texts;
}

inline bool HasText(const KDrawList& list, const std::string& text)
{
    for (const KDrawText& t : list.Of<KDrawText>())
        if (t.text == text) return true;
    return false;
}
