// A GoogleTest fixture whose test suite shares one local MariaDB server
// (LocalMariaDb.h): a suite starts it in SetUpTestSuite with startServer, each
// test is skipped when no server is installed and fails when it did not start.
#pragma once

#include "LocalMariaDb.h"
#include "platform/sql/SqlClient.h"

#include <gtest/gtest.h>

class MariaDbSuite : public ::testing::Test
{
protected:
    // The server is ready once `user` can open `database` with `password`.
    static void startServer(const char* initSql, const char* user, const char* password, const char* database)
    {
        server = new testdb::LocalMariaDb(initSql, [=](int port) {
            SqlClient probe;
            return probe.Connect("127.0.0.1", port, user, password, database);
        });
        port = server->port();
    }

    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        if (!server->skipReason().isEmpty())
            GTEST_SKIP() << server->skipReason().toStdString();
        ASSERT_TRUE(server->ready()) << server->setupError().toStdString();
    }

    static inline testdb::LocalMariaDb* server = nullptr;
    static inline int port = 0;
};
