#include "store/Store.h"

#include <QSqlDatabase>
