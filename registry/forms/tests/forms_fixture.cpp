/*
 * Sets up the forms tests: the database folder is the test directory. open runs a form procedure
 * on the worker thread with the holdings, farms, species, groups and passports files open for the
 * whole run. The request is written to the global request slot before the form is called, and the
 * global response is copied into response after it returns. primeInsert offers field values, keyed
 * by field index in the file's definition, through offerInsertPriming.
 */
#include "registry/forms/tests/forms_fixture.h"

#include "dictionary/database_folder.h"
#include "dictionary/names.h"
#include "platform/classes/insert_priming.h"
#include "platform/runtime/thread_state.h"

namespace vx::registry::testing {

using namespace dct;

void FormsTest::SetUp() {
    RecordsTest::SetUp();
    dct::chooseDatabaseFolder(dir.string() + "/");
}

void FormsTest::withFiles(const std::function<void()>& body) {
    const AccessRef files[] = {Access::HOZ, Access::FERMA, Access::ANIMVID, Access::POLVOZ, Access::PASPORT};
    for (AccessRef f : files) {
        f->open();
        ASSERT_EQ(f->useFile(), rt::Level::Benign);
    }
    body();
    for (AccessRef f : files) f->close();
}

void FormsTest::open(std::function<void()> form, Byte request, std::function<void()> prime) {
    onThread([this, form, request, prime] {
        withFiles([&] {
            // Priming runs after the files are open and before the request is set, so a prime that
            // fetches a record finds its file open.
            if (prime) prime();
            *rt::GLOBALREQUEST = request;
            form();
            response = *rt::GLOBALRESPONSE;
        });
    });
}

void FormsTest::primeInsert(const data::FileManager& file, const std::vector<std::pair<std::string, Value>>& fields) {
    classes::InsertPriming priming{&file.def(), {}};
    for (const auto& [name, value] : fields) priming.fields.emplace_back(file.def().fieldIndex(name), value);
    classes::offerInsertPriming(std::move(priming));
}

}  // namespace vx::registry::testing
