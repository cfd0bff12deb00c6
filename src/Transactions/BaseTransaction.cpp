#include "Transactions/BaseTransaction.h"

namespace Orvik::Transactions {
// An interface; the source keeps the one-class-per-pair layout of the game library.
}  // namespace Orvik::Transactions
