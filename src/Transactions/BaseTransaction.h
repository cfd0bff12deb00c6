#pragma once
// One change of the game's state that is carried out as a whole: created,
// executed once and dropped.

namespace Orvik::Transactions {

class BaseTransaction {
public:
    virtual ~BaseTransaction() = default;
    virtual void Execute() = 0;
};

}  // namespace Orvik::Transactions
