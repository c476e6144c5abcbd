#pragma once
// What the group runner asks of its caller between a proposal and its
// commit: the bookkeeping of order lines and stock, the fast-nesting advice
// and the stop request. The nesting run implements it over the current order
// and the database; the benchmark and the tests over their own data.

class CNestBooking {
public:
    virtual ~CNestBooking() = default;

    // The group has switchOn ? more than 200 : at most 200 parts while fast
    // nesting is switchOn ? off : on. True when the user agrees to switch it;
    // the caller then stores the option in the parameter block and writes the
    // parameter file (CNestSettings::StoreFastNesting).
    virtual bool AdviseFastNesting(bool switchOn) { (void)switchOn; return false; }
    // One piece of order line `line` got a place (its remaining quantity
    // drops by one; the progress steps once).
    virtual void BookPart(int line) = 0;
    // Fresh stock is used: one sheet of catalogue entry `sheet` leaves the stock.
    virtual void TakeSheet(int sheet) = 0;
    // Fresh stock is used: rest `rest` (catalogue index) is reserved for the order.
    virtual void ReserveRest(int rest) = 0;
    // Polled at the run's checkpoints; true ends the group as far as it got.
    virtual bool StopRequested() { return false; }
};
