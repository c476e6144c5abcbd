#pragma once
// A page of the options shows some parameters as members of its own: one
// table of (page member, parameter member) pairs serves both directions, so
// a field cannot be filled and then forgotten on the way back.
#include <tuple>

template <class Page, class PageMember, class Params, class ParamMember>
struct MemberPair {
    PageMember Page::*page;
    ParamMember Params::*params;
};

template <class Page, class PageMember, class Params, class ParamMember>
constexpr MemberPair<Page, PageMember, Params, ParamMember> Pair(PageMember Page::*page, ParamMember Params::*params)
{
    return {page, params};
}

// The page's members from the parameters.
template <class Pairs, class Page, class Params>
void FillFromPairs(const Pairs& pairs, Page& page, const Params& params)
{
    std::apply([&](const auto&... p) { ((page.*p.page = params.*p.params), ...); }, pairs);
}

// The parameters from the page's members.
template <class Pairs, class Page, class Params>
void CopyBackPairs(const Pairs& pairs, const Page& page, Params& params)
{
    std::apply([&](const auto&... p) { ((params.*p.params = page.*p.page), ...); }, pairs);
}
