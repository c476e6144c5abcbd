/*
 * Runs one group of order lines through a fresh engine and rewrites the result so that the
 * validator can check it. RunScenario fills the outcome, ToLayout reads that outcome's engine, and
 * JoinFaults shortens the validator's list for a test message. ToLayout needs the same scenario
 * that was run, because a part's stock number indexes that scenario's lists.
 */
#include "NestScenario.h"

void RunScenario(const NestScenario& s, NestOutcome* out)
{
    std::vector<std::pair<int, COrder>> group;
    for (size_t i = 0; i < s.lines.size(); ++i) group.emplace_back(static_cast<int>(i), s.lines[i]);
    CNestingEngine& e = out->engine;
    e.SetSheetCatalogue(&s.sheets);
    const float area = CNestGroupRunner::LoadGroup(e, group);
    // With no part loaded, placed keeps its initial false and front() is not reached.
    if (e.GetPartCount() < 1) return;
    const COrder& leader = s.lines.front();
    const CNestGroupKey key{leader.m_fThick, leader.m_nMaterial, leader.m_byFibre};
    float J = 0;
    const auto sheets = CNestGroupRunner::OfferSheets(s.sheets, key, s.settings, &J);
    const auto rests = s.settings.bWasteNest
                           ? CNestGroupRunner::OfferRests(s.rests, key, s.settings, "order")
                           : std::vector<CStockItem>{};
    CNestGroupRunner runner(e, out->booking);
    out->placed = runner.Run(s.settings, rests, sheets, area, J);
}

nestcheck::Layout ToLayout(const NestScenario& s, const CNestingEngine& e, bool requireAll)
{
    nestcheck::Layout l;
    l.kerf = s.settings.fWidCut;
    l.requireAll = requireAll;
    for (const COrder& o : s.lines)
        l.lines.push_back({o.m_fLength, o.m_fWidth, o.m_byFibre, o.m_nAmRemain});
    const CNestSettings& st = s.settings;
    for (const CDtl& p : e.m_parts) {
        // A part without a plan is left out, so with requireAll it shows up as a short count for
        // its line.
        if (p.m_nCart <= 0) continue;
        l.parts.push_back({p.m_nId, p.m_nCart, p.m_fX, p.m_fY, p.m_fLength, p.m_fWidth});
        nestcheck::Sheet sh;
        // m_nStock counts into the rests when m_bWaste is set and into the sheets otherwise.
        if (p.m_bWaste) {
            const CSheetWaste& r = s.rests[static_cast<size_t>(p.m_nStock)];
            sh.length = r.m_fLength;
            sh.width = r.m_fWidth;
            if (st.bCutEdgeWaste) {
                sh.top = st.fDistBorderTop;
                sh.bottom = st.fDistBorderBottom;
                sh.left = st.fDistBorderLeft;
                sh.right = st.fDistBorderRight;
            }
        } else {
            const CSheet& c = s.sheets[static_cast<size_t>(p.m_nStock)];
            sh = {c.m_fLength, c.m_fWidth, st.fDistBorderTop, st.fDistBorderBottom,
                  st.fDistBorderLeft, st.fDistBorderRight};
        }
        l.plans[p.m_nCart] = sh;
    }
    return l;
}

std::string JoinFaults(const std::vector<std::string>& faults)
{
    std::string t;
    // Seven faults give five lines and "... 2 more"; none give an empty string.
    for (size_t i = 0; i < faults.size() && i < 5; ++i) t += faults[i] + "\n";
    if (faults.size() > 5) t += "... " + std::to_string(faults.size() - 5) + " more\n";
    return t;
}
