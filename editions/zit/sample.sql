-- The sample address book that the program opens when it is first started. Every contact is invented.
CREATE TABLE zit (
    Name ALPHA TEXT(50),
    Street ALPHA TEXT(50),
    City ALPHA TEXT(40),
    PostCode ALPHA TEXT(40),
    Region ALPHA TEXT(40),
    Country ALPHA TEXT(30),
    Phone ALPHA TEXT(30),
    Fax ALPHA TEXT(30),
    Email ALPHA TEXT(40),
    Web ALPHA TEXT(40),
    Notes MEMO TEXT(240),
    Business LOGICAL,
    Personal LOGICAL
);

INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Harriet Ashdown', '14 Mill Lane', 'Harrogate', 'HG1 2AB', 'Yorkshire', 'United Kingdom', '01632 960123', NULL, 'harriet.ashdown@example.co.uk', NULL, 'Old school friend. Birthday 12 March.', 0, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Brennan & Co. Solicitors', '3 Quay Street', 'Galway', 'H91 X2Y3', NULL, 'Ireland', '+353 91 555 0142', '+353 91 555 0143', 'office@brennan-law.example', 'www.brennan-law.example', 'Handled the house purchase. Ask for Siobhan.', 1, 0);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Klaus Oberhuber', 'Marienplatz 8', 'Munich', '80331', 'Bavaria', 'Germany', '+49 89 5550 1234', NULL, 'k.oberhuber@example.de', NULL, NULL, 0, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Marguerite Leclerc', '22 rue des Lilas', 'Rennes', '35000', 'Brittany', 'France', '+33 2 99 55 01 23', NULL, 'm.leclerc@example.fr', NULL, 'Met on the cycling holiday in 2002.', 0, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Sean O''Brien', '7 Harbour View', 'Cork', 'T12 AB34', NULL, 'Ireland', '+353 21 555 0188', NULL, 'sean.obrien@example.ie', NULL, 'Plays in the folk session on Thursdays.', 0, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Northgate Garage', 'Unit 4, Northgate Industrial Estate', 'Leeds', 'LS7 3QT', 'Yorkshire', 'United Kingdom', '0113 496 0555', '0113 496 0556', NULL, 'www.northgate-garage.example', 'Car service every October.', 1, 0);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Dr. Anita Sharma', 'Surgery, 41 Park Road', 'Toronto', 'M5V 2T6', 'Ontario', 'Canada', '+1 416 555 0199', '+1 416 555 0198', NULL, NULL, 'Family doctor while we lived in Canada.', 1, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Giulia and Marco Bianchi', 'Via Garibaldi 17', 'Bergamo', '24122', 'Lombardy', 'Italy', '+39 035 555 0167', NULL, 'bianchi.family@example.it', NULL, 'Exchange family; Christmas card list.', 0, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Riverside Printing Ltd', '88 Wharf Road', 'Sheffield', 'S3 8BZ', 'Yorkshire', 'United Kingdom', '0114 496 0321', '0114 496 0322', 'orders@riverside-print.example', 'www.riverside-print.example', 'Prints the club newsletter. Ask for a quote in May.', 1, 0);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Jordi Puig', 'Carrer de Mallorca 210', 'Barcelona', '08036', 'Catalonia', 'Spain', '+34 93 555 0111', NULL, 'jordi.puig@example.es', NULL, NULL, 0, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Emily Hartwell', '2205 Oak Street', 'Austin', 'TX 78701', 'Texas', 'United States', '(512) 555-0134', NULL, 'emily.hartwell@example.com', 'www.emilyhartwell.example', 'Pen friend since school. Sends photos of the ranch.', 0, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Pieter van Dam', 'Keizersgracht 301', 'Amsterdam', '1016 ED', NULL, 'Netherlands', '+31 20 555 0190', '+31 20 555 0191', 'p.vandam@example.nl', NULL, 'Supplier of the bulbs for the garden club.', 1, 0);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Astrid Nilsson', 'Storgatan 12', 'Uppsala', '753 31', NULL, 'Sweden', '+46 18 555 0102', NULL, NULL, NULL, NULL, 0, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Kookaburra Tours', 'Level 3, 100 George Street', 'Sydney', 'NSW 2000', 'New South Wales', 'Australia', '+61 2 5550 1477', '+61 2 5550 1478', 'bookings@kookaburra.example', 'www.kookaburra-tours.example', 'Booked the outback trip through them.', 1, 0);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Fiona MacLeod', 'Croft 3, Shore Road', 'Portree', 'IV51 9DJ', 'Scotland', 'United Kingdom', '01632 960777', NULL, 'fiona.macleod@example.org', NULL, 'Sells the hand-knitted jumpers.', 1, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Hiroshi Tanaka', '2-14-7 Shibuya', 'Tokyo', '150-0002', NULL, 'Japan', '+81 3 5550 1234', NULL, 'h.tanaka@example.jp', NULL, 'Colleague from the Osaka project.', 1, 0);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Village Hall Committee', 'The Village Hall, Church Lane', 'Llandeilo', 'SA19 6AA', 'Wales', 'United Kingdom', '01632 960456', NULL, 'hall.bookings@example.org.uk', NULL, 'Hall booking for the jumble sale.', 1, 0);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Lukas Steiner', 'Maria-Theresien-Strasse 5', 'Innsbruck', '6020', 'Tyrol', 'Austria', '+43 512 555 011', NULL, 'lukas.steiner@example.at', NULL, 'Ski instructor; winter only.', 0, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Chantal Dubois', '455 rue Saint-Paul', 'Montreal', 'H2Y 1H6', 'Quebec', 'Canada', '+1 514 555 0156', NULL, 'chantal.dubois@example.ca', NULL, NULL, 0, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Bay State Books', '120 Harbor Way', 'Boston', 'MA 02110', 'Massachusetts', 'United States', '(617) 555-0177', '(617) 555-0178', 'info@baystatebooks.example', 'www.baystatebooks.example', 'Second-hand bookshop; keeps a wants list for me.', 1, 0);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Tom & Lisa Greenwood', '9 Acacia Avenue', 'Melbourne', 'VIC 3000', 'Victoria', 'Australia', '+61 3 5550 1900', NULL, 'greenwoods@example.com.au', NULL, 'Cousins. Visited in 2008.', 0, 1);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Joao Pereira', 'Rua das Flores 45', 'Porto', '4050-262', NULL, 'Portugal', NULL, NULL, 'joao.pereira@example.pt', NULL, NULL, NULL, NULL);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Mountain View Pottery', 'Hochweg 3', 'Grindelwald', '3818', NULL, 'Switzerland', '+41 33 555 01 10', NULL, 'shop@mountainview-pottery.example', 'www.mountainview-pottery.example', 'Ordered the blue dinner set here.', 1, 0);
INSERT INTO zit (Name, Street, City, PostCode, Region, Country, Phone, Fax, Email, Web, Notes, Business, Personal)
    VALUES ('Karen Lindgaard', 'Algade 18', 'Roskilde', '4000', 'Zealand', 'Denmark', '+45 66 55 01 22', NULL, 'karen.l@example.dk', NULL, 'Choir friend.', 0, 1);
